// Trains the word network of the cursive pad from the UNIPEN training export:
//   inkorawords <export folder> <network out> <reference out> [--minutes M] [--epochs N]
//               [--quick N] [--threads T] [--units U] [--batch P] [--rate R]
// --quick N takes only N samples of each writer and category (a run of minutes that proves
// the pipeline). The held-out writer groups are never read.
#include "engine/tools/unipenexport.h"
#include "engine/tools/wordtrainer.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace zk;

namespace {

int usage()
{
    std::fprintf(stderr, "usage: inkorawords <export folder> <network out> <reference out> "
                         "[--minutes M] [--epochs N] [--quick N] [--threads T] [--units U] "
                         "[--batch P] [--rate R]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4)
        return usage();
    WordTrainer::Options options;
    for (int i = 4; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            return usage();
        const char *value = argv[++i];
        char *end = nullptr;
        const double number = std::strtod(value, &end);
        if (!end || *end || number <= 0)
            return usage();
        if (option == "--minutes")
            options.minutes = number;
        else if (option == "--epochs")
            options.epochs = int(number);
        else if (option == "--quick")
            options.samplesPerWriter = int(number);
        else if (option == "--threads")
            options.threads = int(number);
        else if (option == "--units")
            options.shape.units = int(number);
        else if (option == "--batch")
            options.batchPoints = int(number);
        else if (option == "--rate")
            options.rate = number;
        else
            return usage();
    }
    UnipenExport data;
    if (!data.open(argv[1])) {
        std::fprintf(stderr, "inkorawords: %s\n", data.error().c_str());
        return 1;
    }
    WordTrainer trainer(options);
    if (!trainer.load(data))
        return 1;
    if (!trainer.train(argv[2], argv[3])) {
        std::fprintf(stderr, "inkorawords: cannot write %s or %s\n", argv[2], argv[3]);
        return 1;
    }
    return 0;
}
