#pragma once

#include "platform/core/JsonFwd.h"

#include <string>

namespace Morvane::Zandrel::JsonFields {

// Readers for content records: a missing key keeps the default, a value of the wrong kind or out of
// range throws std::runtime_error naming the record and key, so a damaged asset is reported, never
// truncated into a wrong number.
int Int(const Platform::Json& object, const char* record, const char* key, int fallback);
float Float(const Platform::Json& object, const char* record, const char* key, float fallback);
std::string String(const Platform::Json& object, const char* record, const char* key, std::string fallback);
void RequireObject(const Platform::Json& object, const char* record);

} // namespace Morvane::Zandrel::JsonFields
