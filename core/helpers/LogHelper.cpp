/*
 * Builds colour-tagged lines and sends them all through one local writer to Debug::Log. Overloads
 * that take a CallSite reduce it to a bare member name and hand it to the text overload, which
 * holds the line's format. No state is kept between calls.
 */
#include "core/helpers/LogHelper.h"

#include <fmt/format.h>

#include "engine/system/Debug.h"

namespace {

void Write(const std::string& line) {
    Debug::Log(std::string_view(line));
}

}  // namespace

// Cuts from the outside in: "void Splash::Load(int)" becomes "void Splash::Load", then
// "Splash::Load", then "Load". The parameters have to go first, because the next two searches run
// from the end and would otherwise hit a space or "::" inside them. A null function gives an empty
// name.
std::string LogHelper::MemberName(const CallSite& where) {
    std::string_view f = where.function ? where.function : "";
    // Drop a template argument note ("... [with T = int]") and the parameter list.
    if (auto with = f.find(" [with "); with != std::string_view::npos) f = f.substr(0, with);
    // The parameter list is the last top-level "(...)"; lambdas nest their own inside names.
    if (auto open = f.find('('); open != std::string_view::npos) f = f.substr(0, open);
    if (auto space = f.rfind(' '); space != std::string_view::npos) f = f.substr(space + 1);
    if (auto colons = f.rfind("::"); colons != std::string_view::npos) f = f.substr(colons + 2);
    // Drops explicit template arguments, so "Load<int>" gives "Load". A name that starts with '<'
    // is kept, as cutting there would leave nothing.
    if (auto angle = f.find('<'); angle != std::string_view::npos && angle > 0)
        f = f.substr(0, angle);
    return std::string(f);
}

void LogHelper::LogYellow(LogText mess) {
    Write(fmt::format("<color=yellow>[LOG]{}</color>", mess.text));
}

void LogHelper::LogPurple(LogText mess) {
    Write(fmt::format("<color=#FF00E6>[LOG]{}</color>", mess.text));
}

void LogHelper::LogError(CallSite where) {
    // LogText only views the string MemberName returns. That temporary lives until the call ends,
    // which is long enough here; a LogText kept in a variable would dangle.
    LogError(MemberName(where));
}

// Shares the "[CHECK POINT]" tag with CheckPoint; only the red colour tells the two lines apart.
void LogHelper::LogError(LogText memberName) {
    Write(fmt::format("<color=red>[CHECK POINT]-[{}]</color>", memberName.text));
}

void LogHelper::CheckPoint(CallSite where) {
    CheckPoint(LogText(MemberName(where)));
}

void LogHelper::CheckPoint(LogText memberName) {
    Write(fmt::format("<color=yellow>[CHECK POINT]-[{}]</color>", memberName.text));
}

// Prints the name before the message, the reverse of the parameter order: ("saved", "Load") gives
// "[CHECK POINT]-[Load] - saved".
void LogHelper::CheckPoint(LogText mess, LogText memberName) {
    Write(fmt::format("<color=yellow>[CHECK POINT]-[{}] - {}</color>", memberName.text, mess.text));
}

void LogHelper::CheckPoint(LogText mess, CallSite where) {
    CheckPoint(mess, LogText(MemberName(where)));
}

void LogHelper::LogLine(LogText value, CallSite where) {
    // The line number is passed on separately, since MemberName keeps only the name.
    LogLine(value, LogText(MemberName(where)), where.line);
}

void LogHelper::LogLine(LogText value, LogText memberName, int lineNumber) {
    Write(fmt::format("<color=yellow>[CHECK LINE]-[{}] at line {} : {}</color>", memberName.text,
                      lineNumber, value.text));
}

void LogHelper::Todo(LogText todo, CallSite where) {
    Todo(todo, LogText(MemberName(where)));
}

void LogHelper::Todo(LogText todo, LogText memberName) {
    Write(fmt::format("<color=#1AFFFF>[TODO]-[{}] - {}</color>", memberName.text, todo.text));
}

void LogHelper::CheckPointRemove(CallSite where) {
    CheckPointRemove(LogText(MemberName(where)));
}

void LogHelper::CheckPointRemove(LogText memberName) {
    Write(fmt::format("<color=yellow>[COMMENT CODE][{}]</color>", memberName.text));
}

void LogHelper::CheckPointBoolRemove(CallSite where) {
    CheckPointBoolRemove(LogText(MemberName(where)));
}

void LogHelper::CheckPointBoolRemove(LogText memberName) {
    Write(fmt::format("<color=yellow>[Return true][{}]</color>", memberName.text));
}
