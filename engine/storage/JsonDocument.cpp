/*
 * Turns JSON text into a document or a problem phrase, and JSON values back into text. The size is
 * checked before parsing, while the depth is checked by a callback as the parser enters each
 * container. Problem phrases have no subject, so that a caller can put the document's name in
 * front.
 */
#include "engine/storage/JsonDocument.h"

#include <exception>

namespace engine::json {

namespace {
// Not derived from std::exception, so only its own handler catches it.
struct TooDeep {};
}  // namespace

ParsedDocument ParseDocument(std::string_view text, bool allowComments) {
    ParsedDocument result;
    if (text.size() > kMaxDocumentBytes) {
        result.problem = "is " + std::to_string(text.size()) + " bytes, more than the " +
                         std::to_string(kMaxDocumentBytes) + " a document may have";
        return result;
    }
    const nlohmann::json::parser_callback_t limitDepth = [](int depth, nlohmann::json::parse_event_t event,
                                                           nlohmann::json&) {
        // The outermost container starts at depth 0, so 64 levels pass (0 to 63) and the 65th is
        // refused.
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= kMaxDepth)
            throw TooDeep{};
        // True keeps the value. Answering false for a deep container would merely drop it and
        // parse on, hence the throw.
        return true;
    };
    try {
        result.document = nlohmann::json::parse(text.begin(), text.end(), limitDepth, true, allowComments);
    } catch (const TooDeep&) {
        result.document = nlohmann::json::value_t::discarded;
        result.problem = "is nested deeper than " + std::to_string(kMaxDepth) + " levels";
    } catch (const nlohmann::json::exception& e) {
        result.document = nlohmann::json::value_t::discarded;
        result.problem = std::string("does not parse: ") + e.what();
    } catch (const std::exception& e) {
        // Out of memory on a huge but legal document lands here rather than ending the game.
        result.document = nlohmann::json::value_t::discarded;
        result.problem = std::string("could not be read: ") + e.what();
    }
    return result;
}

std::string DumpSafe(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string DumpSafe(const nlohmann::ordered_json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine::json
