/*
 * Turns each message into one escaped line of limited input length and sends it to stderr, to a
 * capture buffer, or to both. The four level functions go through Write, which tests the global
 * switch before it pays for Sanitize. A capture runs from BeginCapture, which empties the buffer,
 * to EndCapture, which hands the lines over.
 */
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

std::string Debug::Sanitize(std::string_view text) {
    // Lines often carry names and values read from data files; keep one entry per line and no terminal escapes,
    // and keep both ends of an over-long line (the end usually says what happens next).
    std::string_view head = text;
    std::string_view tail;
    std::size_t cut = 0;
    if (text.size() > kMaxLineBytes) {
        // The head gets 3072 bytes and the tail 1024. For 5000 ASCII bytes the tail starts at
        // 3976, so 904 bytes are cut. The loops below only shrink either end, and the cut grows to
        // match.
        std::size_t headSize = kMaxLineBytes * 3 / 4;
        std::size_t tailStart = text.size() - kMaxLineBytes / 4;
        // Do not split a UTF-8 sequence.
        while (headSize > 0 && (static_cast<unsigned char>(text[headSize]) & 0xC0) == 0x80) --headSize;
        while (tailStart < text.size() && (static_cast<unsigned char>(text[tailStart]) & 0xC0) == 0x80) ++tailStart;
        head = text.substr(0, headSize);
        tail = text.substr(tailStart);
        cut = tailStart - headSize;
    }
    std::string out;
    // The limit counts bytes before escaping, so the result can be longer: one escape byte becomes
    // the four characters \x1b.
    out.reserve(head.size() + tail.size() + 32);
    auto append = [&out](std::string_view part) {
        static constexpr char kHex[] = "0123456789abcdef";
        for (const char c : part) {
            // Where char is signed, UTF-8 bytes from 0x80 up are negative and would be escaped as
            // control characters without this cast.
            const auto u = static_cast<unsigned char>(c);
            if (u >= 0x20 && u != 0x7f) {
                out += c;
                continue;
            }
            switch (c) {
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default:
                    out += "\\x";
                    out += kHex[u >> 4];
                    out += kHex[u & 0xF];
            }
        }
    };
    append(head);
    if (cut > 0) {
        out += "...[" + std::to_string(cut) + " bytes cut]...";
        append(tail);
    }
    return out;
}

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogNotice(std::string_view text) { Write(LogLevel::Notice, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::Write(LogLevel level, std::string_view text) {
    if (!logEnabled) return;
    std::string line = Sanitize(text);
    // The comparison relies on LogLevel being declared from least to most severe.
    if (echoToStderr && level >= echoLevel) std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    // Moves the line away, so this has to come after the echo.
    if (g_capturing) CaptureBuffer().push_back({level, std::move(line)});
}

void Debug::BeginCapture() {
    CaptureBuffer().clear();
    g_capturing = true;
}

// The lines leave with the returned vector, so Captured has to be read before this call.
std::vector<LogLine> Debug::EndCapture() {
    g_capturing = false;
    return std::move(CaptureBuffer());
}

const std::vector<LogLine>& Debug::Captured() { return CaptureBuffer(); }

// Searches the sanitized text: a tab in the message is found as a backslash and a t.
bool Debug::CapturedContains(std::string_view fragment) {
    for (const auto& line : CaptureBuffer())
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Debug::ClearCapture() { CaptureBuffer().clear(); }

}  // namespace engine
