#pragma once

namespace Core::Data {

// What the catalogue's collectables counter counts.
enum class ESettingUnlockBy { Collectables = 0, Levels = 1 };

}  // namespace Core::Data
