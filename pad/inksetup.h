#pragma once

class QWidget;

// Binds the pen's ink collector to the view the pen writes on: the panel pad's collector, or
// that of full-screen writing. This base collects no ink.
class InkSetup
{
public:
    virtual ~InkSetup();

    virtual void setupInk(bool fullScreen, QWidget *view);
};
