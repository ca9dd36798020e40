// The event log's text for any event name and parameter: with logging on, a raise is one
// information line "EVENTIS: [NULL:NULL] [Send:Done] ["<name>"] [PARAM:<text>]", whatever the
// bytes of the name or of a text, and whatever the bits of a number (NaN, infinities,
// denormals, the extremes of every integer type).
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "framework/events/EventisLogger.h"
#include "framework/events/EventisParam.h"
#include "fuzz/FuzzSupport.h"

using salvo_fuzz::Check;
using Zarn::Eventis::EventisParam;

namespace {

// Captured log lines, shared by the sink that appends them and the target that reads them.
std::vector<engine::LogLine>& Lines() {
  static std::vector<engine::LogLine> lines;
  return lines;
}

// Count bounds the draw in ParamFrom and is no kind itself, so a new kind has to go before it.
enum class Kind : std::uint8_t { Text, Int, LongLong, Unsigned, Float, Double, Bool, Char, Empty, Count };

// Draws a kind, then a value of that kind from the bytes left. An exhausted input still gives a
// parameter: kind 0, Text, with an empty string.
EventisParam ParamFrom(FuzzedDataProvider& input) {
  switch (static_cast<Kind>(input.ConsumeIntegralInRange<int>(0, static_cast<int>(Kind::Count) - 1))) {
    case Kind::Text: return EventisParam(input.ConsumeRandomLengthString(256));
    case Kind::Int: return EventisParam(input.ConsumeIntegral<int>());
    case Kind::LongLong: return EventisParam(input.ConsumeIntegral<long long>());
    case Kind::Unsigned: return EventisParam(input.ConsumeIntegral<std::uint64_t>());
    // Raw bits reach every float pattern, NaN and denormals included; 0x7F800000, for instance,
    // becomes positive infinity.
    case Kind::Float: return EventisParam(std::bit_cast<float>(input.ConsumeIntegral<std::uint32_t>()));
    case Kind::Double: return EventisParam(std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>()));
    case Kind::Bool: return EventisParam(input.ConsumeBool());
    case Kind::Char: return EventisParam(input.ConsumeIntegral<char>());
    default: return EventisParam();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetSink([](const engine::LogLine& line) { Lines().push_back(line); });
  engine::AssetDatabase::SetContentRoot(salvo_fuzz::kNoContentFolder);
  engine::AssetDatabase::AddFile("EventisSettings.json", R"({"type": "EventisSettings", "isLogging": true})");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  // At most 256 bytes; a backslash followed by a different character ends the string early, which
  // leaves bytes for the parameter.
  const std::string name = input.ConsumeRandomLengthString(256);
  const EventisParam param = ParamFrom(input);
  auto& logger = Zarn::Eventis::Core::EventisLogger::GetLogger();
  Check(logger.IsLogging(), "the settings turn the log on");
  // Cleared after the logger is fetched and queried, so lines logged up to here are not counted as
  // part of the raise.
  Lines().clear();
  logger.LogSend(name, nullptr, param);
  // Has to precede the checks that index the list, because Check aborts before they could read an
  // empty one.
  Check(Lines().size() == 1, "one raise is one line");
  Check(Lines()[0].level == engine::LogLevel::Information, "a raise is information");
  // The parameter's part comes from param.Text() itself, so this tests how the line is put
  // together, not how a number is formatted.
  const std::string expected = "EVENTIS: [NULL:NULL] [Send:Done] [\"" + name + "\"] [PARAM:" + param.Text() + "]";
  Check(Lines()[0].text == expected, "the line carries the name and the parameter's text whole");
  return 0;
}
