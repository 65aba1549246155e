#pragma once
// Parsing a whole JSON document from outside data (assets, settings, remote answers, device profiles).
//
// Every reader goes through here so a damaged or hostile file cannot take the game down: a document larger
// than kMaxDocumentBytes or nested deeper than kMaxDepth is refused before anything walks it (writing, copying
// and comparing JSON values recurse, so an unbounded depth is a stack overflow waiting to happen). The parser
// itself never throws out of here; a refused or broken text answers a discarded document and a problem text
// for the caller's single log line.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::json {

inline constexpr int kMaxDepth = 64;
inline constexpr std::size_t kMaxDocumentBytes = 4u * 1024u * 1024u;

struct ParsedDocument {
    nlohmann::json document = nlohmann::json::value_t::discarded;
    std::string problem;  // empty when the text parsed
    bool ok() const { return problem.empty(); }
};

// Comments (// and /* */) are allowed unless `allowComments` is false.
ParsedDocument ParseDocument(std::string_view text, bool allowComments = true);

// A JSON value as text for a log line or a stored string: never throws (invalid UTF-8 is replaced).
std::string DumpSafe(const nlohmann::json& value, int indent = -1);
std::string DumpSafe(const nlohmann::ordered_json& value, int indent = -1);

}  // namespace engine::json
