#pragma once

#include "model/segment.h"
#include "model/stroke.h"

#include <QByteArray>
#include <QHash>
#include <QList>

// The words of a handler's last result as the model holds them, kept for its next result: the
// pad sends the whole line at every stroke, and a word that the engine answers as before (the
// same ink records over the same strokes, the same candidates with the same scores) is not
// converted again.
class ConvertedWords
{
public:
    // What a word's conversion depends on.
    struct Key {
        QByteArray answer;     // the engine's ink records, selection, candidates and scores
        QList<Stroke> strokes; // the strokes the ink records reach
    };

    // The word converted for the key in the last result or in this one; null when it must be
    // converted.
    const Segment *find(const Key &key);
    void keep(const Key &key, const Segment &word);
    // Ends a result: its words stay for the next one, the others go.
    void finishResult();
    void clear();

    // Words found and words kept since the cache was made.
    int hits() const { return m_hits; }
    int misses() const { return m_misses; }

private:
    struct Entry {
        QList<Stroke> strokes;
        Segment word;
    };

    QHash<QByteArray, Entry> m_last;
    QHash<QByteArray, Entry> m_now;
    int m_hits = 0;
    int m_misses = 0;
};
