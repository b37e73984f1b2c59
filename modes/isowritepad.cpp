/*
 * The boxed-character pad shows one button per recognizer configuration and, when some
 * configuration can change box size, a moon button whose checkable action switches the IsoUpdater
 * between big and small boxes. setConfig decides whether the size is switchable and which size the
 * checked configuration starts in. createPadButtons builds the buttons and sets the panel's
 * minimum width. Both end in showBoxSize, which brings the action, the moon button and the updater
 * to the chosen size. isoUpdater casts the base pad's updater, which initializeSpecificConnections
 * creates as an IsoUpdater.
 */
#include "modes/isowritepad.h"

#include "modes/isoupdater.h"
#include "pad/scrivelview.h"
#include "recognition/recognizerconfig.h"
#include "skin/svguibutton.h"

#include <QAction>
#include <QBoxLayout>

namespace {

constexpr int SmallBoxes = 1;
constexpr int BigBoxes = 2;

bool isEastAsian(QLocale::Language language)
{
    return language == QLocale::Chinese || language == QLocale::Japanese
           || language == QLocale::Korean;
}

// The skin names a configuration's button after its untranslated label, so the button keeps its
// picture in every interface language.
QString buttonElement(const QAction *action)
{
    // An action that is not a Config, or whose label lacks the "_tr_" marker, is named by its
    // shown text; otherwise every "_tr_" is removed, so a label "_tr_Latin" gives the element
    // "Latin".
    const auto *config = qobject_cast<const Config *>(action);
    if (!config || !config->label.startsWith(QLatin1String("_tr_")))
        return action->text();
    QString element = config->label;
    return element.remove(QLatin1String("_tr_"));
}

} // namespace

IsoWritepad::IsoWritepad(const BehaviourSettings &behaviour, const ItemStyle &style,
                         WritingDirection direction, QAction *miniKeyboardAction,
                         const PadHost &host, QWidget *parent)
    : Writepad(IsolatedMode, behaviour, style, direction, miniKeyboardAction, host, parent)
{
    setBaseMinimumWidth(BaseMinimumWidth);
    setShowArrows(true);
    view()->viewport()->setAutoFillBackground(false);
}

IsoWritepad::~IsoWritepad()
{
    deletePadButtons();
}

void IsoWritepad::deletePadButtons()
{
    // The buttons belong to the bar's row; a QPointer whose button the row already deleted is
    // null, and deleting null does nothing.
    for (const QPointer<SvgUIButton> &button : std::as_const(m_configButtons))
        delete button.data();
    m_configButtons.clear();
    delete m_moonButton.data();
}

IsoUpdater *IsoWritepad::isoUpdater() const
{
    return static_cast<IsoUpdater *>(updater());
}

void IsoWritepad::initializeSpecificConnections()
{
    setUpdater(
        new IsoUpdater(behaviour(), scene(), Updater::alignmentFor(direction()), host()));
}

bool IsoWritepad::checkedCanChangeBoxSize() const
{
    auto *config = qobject_cast<Config *>(const_cast<IsoWritepad *>(this)->configs()->checkedAction());
    return config && config->canChangeBoxSize;
}

void IsoWritepad::createPadButtons(QLayout *bar, QWidget *panel)
{
    if (!bar)
        return;
    // Each call rebuilds the whole set, so repeated calls do not stack buttons; without a bar the
    // old buttons stay.
    deletePadButtons();
    int width = baseMinimumWidth();
    for (QAction *action : configs()->actions()) {
        SvgUIButton *button = makePadButton(buttonElement(action), action, bar);
        button->setToolTip(QString());
        m_configGroup.addButton(button);
        m_configButtons << button;
        // Example: base 450, spacing 6 and two buttons 40 wide give 450 + 46 + 46 = 542.
        width += bar->spacing() + button->sizeHint().width();
    }
    if (m_boxSizeSwitchable) {
        // The action is made once and kept across rebuilds; its toggle drives the updater's box
        // size.
        if (!m_boxSizeAction) {
            m_boxSizeAction = new QAction(this);
            m_boxSizeAction->setCheckable(true);
            m_boxSizeAction->setToolTip(tr("Big/Small Size Box"));
            connect(m_boxSizeAction, &QAction::toggled, isoUpdater(),
                    &IsoUpdater::changeBoxesSize);
        }
        // A pad that is switchable only because configurations default to big boxes gets no moon
        // button; at most one is made.
        for (QAction *action : configs()->actions()) {
            auto *config = qobject_cast<Config *>(action);
            if (!config || !config->canChangeBoxSize)
                continue;
            m_moonButton = makePadButton(QStringLiteral("moon"), m_boxSizeAction, bar);
            m_moonButton->setFixedSize(m_moonButton->sizeHint());
            width += bar->spacing() + m_moonButton->sizeHint().width();
            break;
        }
    }
    // The panel, not the button row, must leave room for the buttons.
    if (QWidget *parent = panel ? panel : parentWidget())
        parent->setMinimumWidth(width);
    showBoxSize(checkedCanChangeBoxSize());
}

void IsoWritepad::setConfig()
{
    Writepad::setConfig();
    auto *checked = qobject_cast<Config *>(configs()->checkedAction());
    m_boxSizeSwitchable = false;
    for (QAction *action : configs()->actions()) {
        auto *config = qobject_cast<Config *>(action);
        // Any configuration that can change size or defaults to big boxes makes the size
        // switchable for the whole pad.
        if (config && (config->canChangeBoxSize || config->defaultBoxSize == BigBoxes)) {
            m_boxSizeSwitchable = true;
            break;
        }
    }
    // Letters and digits in double boxes are typed full-width: only East Asian writing starts
    // in them.
    const bool eastAsian = checked && isEastAsian(checked->language.locale().language());
    // Example: a Japanese configuration with defaultBoxSize 2 starts big; a French one with 2
    // starts small.
    m_boxSize = eastAsian && checked->defaultBoxSize == BigBoxes ? BigBoxes : SmallBoxes;
    m_configLabel = checked ? checked->text() : QString();
    showBoxSize(checkedCanChangeBoxSize());
}

void IsoWritepad::showBoxSize(bool canChange)
{
    if (m_boxSizeSwitchable && m_boxSizeAction) {
        // The controller hears of the size through the action's toggle, or directly when
        // the action already shows it.
        const bool big = m_boxSize == BigBoxes;
        // Example: with the action unchecked and the size small, setChecked(false) emits nothing,
        // so changeBoxesSize is called here; unchecked and big, the toggle reaches the updater
        // through its connection.
        const bool shown = m_boxSizeAction->isChecked() == big;
        m_boxSizeAction->setChecked(big);
        if (shown)
            isoUpdater()->changeBoxesSize(big);
        if (m_moonButton) {
            m_moonButton->setEnabled(canChange);
            m_moonButton->setChecked(m_boxSize == BigBoxes);
        }
        return;
    }
    // Without a switch, the updater is held to small boxes.
    if (IsoUpdater *controller = isoUpdater())
        controller->changeBoxesSize(false);
}

void IsoWritepad::setOriginAt(int pos)
{
    // Box pos's x minus FirstBoxX becomes the origin, so that box stands where the first box
    // would.
    view()->setOrigin(isoUpdater()->boxPosition(pos) - IsoUpdater::FirstBoxX, 0);
    updateButtonsVisibility();
}

void IsoWritepad::updateButtonsVisibility()
{
    Writepad::updateButtonsVisibility();
    if (updater() && behaviour().autoSend)
        updater()->restartSendTimer();
}
