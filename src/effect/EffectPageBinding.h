#pragma once
// The controls of the effect's settings page and the options they edit.

#include "config/ControlBinding.h"

PageBinding EffectPageBinding();
