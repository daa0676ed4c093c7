#pragma once
// The controls of the general settings page that edit an option directly: the
// check boxes and the frame-rate list. The display-mode lists are the page's
// own.

#include "config/ControlBinding.h"

PageBinding GeneralPageBinding();
