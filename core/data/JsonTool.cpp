/*
 * Lays out JSON text and writes it to files below the data folder. FormatJson makes one pass over
 * the characters, tracking only the nesting level and whether it is inside a quoted text; it does
 * not validate. Both save methods end in the same path check and write, and store the text exactly
 * as given, without formatting it.
 */
#include "core/data/JsonTool.h"

#include <fstream>

#include "core/data/SafePath.h"
#include "engine/system/Application.h"
#include "engine/system/Debug.h"
#include "engine/system/JsonText.h"

namespace VQ_Library::Common {

namespace {

void Indent(std::string& out, int level) {
    for (int i = 0; i < level; ++i) out += JsonTool::INDENT_STRING;
}

// <data folder>/<path>.json, or empty (and an error line) when the path is refused.
std::string JsonFilePath(const std::string& path) {
    const std::string reason = core::detail::UnsafePathReason(path);
    if (!reason.empty()) {
        Debug::LogError("JsonTool: refused to write \"{}\": {}", path, reason);
        return {};
    }
    return Application::dataPath() + "/" + path + ".json";
}

// Creates or truncates the file and writes the text; the stream is closed on every path.
bool WriteText(const std::string& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the test so that an error while flushing the last bytes is also reported.
    out.close();
    if (!out) {
        Debug::LogError("JsonTool: cannot write {}", file);
        return false;
    }
    return true;
}

}  // namespace

std::string JsonTool::FormatJson(std::string_view str) {
    std::string out;
    out.reserve(str.size() * 2);
    int level = 0;
    bool inString = false;
    for (std::size_t i = 0; i < str.size(); ++i) {
        const char c = str[i];
        switch (c) {
            case '"': {
                out += c;
                // A quote ends or opens a text only after an even number of backslashes. In \" the
                // single backslash escapes the quote, so the state stays; in \\" the two form an
                // escaped backslash, so the quote counts.
                std::size_t backslashes = 0;
                while (backslashes < i && str[i - 1 - backslashes] == '\\') ++backslashes;
                if (backslashes % 2 == 0) inString = !inString;
                break;
            }
            case '{':
            case '[':
                out += c;
                if (!inString) {
                    out += '\n';
                    // The level rises before indenting, so {"a":1} puts "a": 1 on its own line
                    // behind four blanks and the closing brace back at column 0. An empty {} is
                    // also split over lines.
                    Indent(out, ++level);
                }
                break;
            case '}':
            case ']':
                if (!inString) {
                    out += '\n';
                    // The guard keeps a surplus closing bracket from driving the level below zero.
                    if (level > 0) --level;
                    Indent(out, level);
                }
                out += c;
                break;
            case ',':
                out += c;
                if (!inString) {
                    out += '\n';
                    Indent(out, level);
                }
                break;
            case ':':
                out += c;
                if (!inString) out += ' ';
                break;
            default:
                out += c;
                break;
        }
    }
    return out;
}

bool JsonTool::CreateJsonFile(const std::string& path, const std::string& jsonString) {
    return SaveJson(path, jsonString);
}

bool JsonTool::SaveJson(const std::string& path, const std::string& jsonString) {
    const std::string file = JsonFilePath(path);
    return !file.empty() && WriteText(file, jsonString);
}

int JsonTool::NestingDepth(std::string_view text) {
    return JsonText::NestingDepth(text);
}

}  // namespace VQ_Library::Common
