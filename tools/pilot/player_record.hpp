// The pilot's two dealings with the player's record: planting one on the host, and reading the live one.
#pragma once

#include <string>

#include "engine/serial/json.hpp"
#include "services/services.hpp"

namespace wk::pilot {

// Before the game starts: signs the device in as a new guest, whose remote record is a new player's under `patch`.
bool PlantRecord(const Json& patch, HttpTransport& transport, ServiceSettings settings, std::string& error);

// What a push would send now.
Json LiveRecord();

}  // namespace wk::pilot
