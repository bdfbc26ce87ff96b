/*
 * Builds default ad records and looks up placement entries in them. Both Find methods go through
 * one linear search over posInfos, and the top-level CreateDefault joins the records of the three
 * nested ones, leaving rewarded, banner and openApp at their member initialisers.
 */
#include "ads/library/StructAdsConfig.h"

namespace VQ_Library::NET {

namespace {
// The result points into the vector, so it goes stale when posInfos changes or its record is
// destroyed; null also covers an empty list.
template <class Entry>
const Entry* FindByPos(const std::vector<Entry>& entries, const std::string& pos) {
    for (const Entry& entry : entries)
        if (entry.pos == pos) return &entry;
    return nullptr;
}
}  // namespace

const StructAdsConfig::InterstitialInfor::PosInfo* StructAdsConfig::InterstitialInfor::Find(
    const std::string& pos) const {
    return FindByPos(posInfos, pos);
}

const StructAdsConfig::NativeInfor::PosInfo* StructAdsConfig::NativeInfor::Find(
    const std::string& pos) const {
    return FindByPos(posInfos, pos);
}

StructAdsConfig::InterstitialInfor StructAdsConfig::InterstitialInfor::CreateDefault() {
    InterstitialInfor record;
    // This entry is on although the format itself stays off.
    record.posInfos.emplace_back("temp", true, 10.0f);
    return record;
}

StructAdsConfig::MrecInfor StructAdsConfig::MrecInfor::CreateDefault() {
    MrecInfor record;
    record.posInfos.emplace_back("temp");
    return record;
}

StructAdsConfig::NativeInfor StructAdsConfig::NativeInfor::CreateDefault() {
    NativeInfor record;
    record.posInfos.emplace_back("temp");
    return record;
}

StructAdsConfig StructAdsConfig::CreateDefault() {
    StructAdsConfig record;
    record.interstitial = InterstitialInfor::CreateDefault();
    record.mrec = MrecInfor::CreateDefault();
    record.native = NativeInfor::CreateDefault();
    return record;
}

}  // namespace VQ_Library::NET
