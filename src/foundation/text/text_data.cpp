#include "foundation/text/text_data.hpp"
