#pragma once
// Engine log. One global switch (`Debug::logEnabled`) turns every line off, the way the device build does at
// start-up. Lines go to stderr and to an optional capture that tests read. Every line is one line: see Sanitize.
// Levels: Info is detail, Notice the few lines a player running the program should see (a scene load), then
// warnings and errors. `echoLevel` only filters what reaches stderr; the capture keeps every level.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Notice, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Debug {
public:
    static void Log(std::string_view text);
    static void LogNotice(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // What a line becomes before it is written: control characters escaped (\n, \x1b...), and a line longer
    // than kMaxLineBytes cut in the middle with a note of how much was cut.
    static std::string Sanitize(std::string_view text);
    static constexpr std::size_t kMaxLineBytes = 4096;

    // The persistent log switch. Off: nothing is written or captured.
    static bool logEnabled;
    // Lines are echoed to stderr unless muted (tests mute it to keep output readable).
    static bool echoToStderr;
    // Lines below this level are not echoed (the program raises it to Notice unless run with --verbose).
    static LogLevel echoLevel;

    // Capture for tests: every line written while capturing is kept in order.
    static void BeginCapture();
    static std::vector<LogLine> EndCapture();
    static const std::vector<LogLine>& Captured();
    static bool CapturedContains(std::string_view fragment);
    static void ClearCapture();
};

}  // namespace engine
