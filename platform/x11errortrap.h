#pragma once

struct _XDisplay;

// Catches the X errors of the requests made while it lives, which would otherwise reach the
// toolkit's handler; failed() answers whether any came.
class X11ErrorTrap
{
public:
    explicit X11ErrorTrap(_XDisplay *display);
    X11ErrorTrap(const X11ErrorTrap &) = delete;
    X11ErrorTrap &operator=(const X11ErrorTrap &) = delete;
    ~X11ErrorTrap();

    bool failed();

private:
    _XDisplay *m_display;
    void (*m_previous)(); // XErrorHandler
};
