#pragma once

#include "platform/platformglobal.h"

#include <QRect>

// A window that shows nothing and takes every click over a rectangle of the desktop, so
// that the pointer reaches no application beneath while the program reads it through the
// mouse hook. On an X11 display an InputOnly window of the program's own connection, which
// the program's windows raised after it stay above; elsewhere only its state is kept.
class SCRIVELPLATFORM_EXPORT InputShield
{
public:
    InputShield() = default;
    InputShield(const InputShield &) = delete;
    InputShield &operator=(const InputShield &) = delete;
    ~InputShield();

    // Covers the rectangle, raised over every window; a shown shield moves there.
    void show(const QRect &area);
    void hide();
    bool isShown() const { return m_shown; }
    QRect area() const { return m_area; }

private:
    unsigned long m_window = 0;
    bool m_shown = false;
    QRect m_area;
};
