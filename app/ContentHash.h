#pragma once
// ContentHash: 16 hex digits of a 64-bit FNV-1a hash over every file of the content folder
// (AssetDatabase::ContentRoot()), each as its relative path and its bytes, in path order.
// The same content gives the same hash on the desktop and in the browser.

#include <string>

namespace salvo {

std::string ContentHash();

}  // namespace salvo
