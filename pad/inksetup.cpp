/*
 * Gives setupInk an empty body, so binding a view starts no ink collection.
 */
#include "pad/inksetup.h"

InkSetup::~InkSetup() = default;

void InkSetup::setupInk(bool, QWidget *) {}
