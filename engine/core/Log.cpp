#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

bool Debug::logEnabled = true;
bool Debug::echoToStderr = true;
LogLevel Debug::echoLevel = LogLevel::Info;

namespace {
bool g_capturing = false;
std::vector<LogLine>& CaptureBuffer() {
    static std::vector<LogLine> lines;
    return lines;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        case LogLevel::Info:
        case LogLevel::Notice: break;
    }
    return "";
}
}  // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogNotice(std::string_view text) { Write(LogLevel::Notice, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::Write(LogLevel level, std::string_view text) {
    if (!logEnabled) return;
    if (echoToStderr && level >= echoLevel) std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    if (g_capturing) CaptureBuffer().push_back({level, std::string(text)});
}

void Debug::BeginCapture() {
    CaptureBuffer().clear();
    g_capturing = true;
}

std::vector<LogLine> Debug::EndCapture() {
    g_capturing = false;
    return std::move(CaptureBuffer());
}

const std::vector<LogLine>& Debug::Captured() { return CaptureBuffer(); }

bool Debug::CapturedContains(std::string_view fragment) {
    for (const auto& line : CaptureBuffer())
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Debug::ClearCapture() { CaptureBuffer().clear(); }

}  // namespace engine
