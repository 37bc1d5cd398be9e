#pragma once

namespace Morvane::Platform {

// Sets libcurl up once per process, before the first transfer on any thread.
void EnsureCurl();

} // namespace Morvane::Platform
