#include "app/src/GameSummary.h"

#include "engine/system/Preferences.h"

namespace app {
namespace {

// A stored integer, or "none" while the game has never written it.
std::string StoredInt(const std::string& key) {
    return Preferences::HasKey(key) ? std::to_string(Preferences::GetInt(key)) : "none";
}

// Money is one amount for all heroes (kept under "money_spider"); level per hero.
void HeroLines(RunSummary& summary) {
    summary.Add("money", StoredInt("money_spider"));
    for (const char* hero : {"spider", "iron"})
        summary.Add(std::string("hero ") + hero,
                    "level " + StoredInt(std::string("level_") + hero));
}

}  // namespace

const std::vector<SummaryContributor>& GameSummaryContributors() {
    static const std::vector<SummaryContributor> contributors{HeroLines};
    return contributors;
}

}  // namespace app
