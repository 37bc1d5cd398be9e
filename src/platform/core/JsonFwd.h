#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Morvane::Platform {
using Json = nlohmann::ordered_json;
}
