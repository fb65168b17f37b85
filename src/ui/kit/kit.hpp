// The whole widget kit, for layouts.
#pragma once

#include "ui/kit/basics.hpp"
#include "ui/kit/buttons.hpp"
#include "ui/kit/controls.hpp"
#include "ui/kit/frames.hpp"
#include "ui/kit/speech.hpp"
