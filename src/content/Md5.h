#pragma once
// MD5 (RFC 1321), the content hash of the bundles. Our own so that the browser build, which has no
// libcrypto, checks bundles the same way the desktop does.
#include <array>
#include <cstdint>
#include <string_view>

namespace Loam::AssetBundle {

std::array<uint8_t, 16> Md5(std::string_view bytes);

}  // namespace Loam::AssetBundle
