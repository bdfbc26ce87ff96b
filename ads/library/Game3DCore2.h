// Game3DCore2: the one concrete ad core. Reads its configuration text, builds the ads-SDK
// adapter and the full-screen native adapter, decides which interstitial-type sources load
// and routes each placement: listed by a full-screen native group -> that adapter, any other
// -> the ads-SDK interstitial groups. Depends on AdsCore, AdmobMediation, AndroidMediation.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/library/AdsCore.h"
#include "engine/system/FieldJson.h"

namespace VQ_Library::NET {

class AdmobMediation;
class AndroidMediation;

// One ads-SDK interstitial group.
struct InterstitialInfo {
    std::string groupName;
    std::vector<std::string> pos;
    std::string id;
    bool reloadAfterShow = false;

    const std::string& GroupName() const { return groupName; }
    const std::vector<std::string>& Pos() const { return pos; }
    const std::string& Id() const { return id; }
    bool ReloadAfterShow() const { return reloadAfterShow; }
    // Placements "test" and "test1", no identifier, no group name, no reload.
    static InterstitialInfo CreateDefault();
    JSON_FIELDS(InterstitialInfo, groupName, pos, id, reloadAfterShow)
};

// One full-screen native group.
struct FSNAInfo {
    std::string groupName;
    std::vector<std::string> pos;
    std::string idFSNA;
    std::string idFSNA2;
    bool useEndCard = false;
    int adTime = 0;
    int endCardTime = 0;
    bool reloadAfterShow = false;

    const std::string& GroupName() const { return groupName; }
    const std::vector<std::string>& Pos() const { return pos; }
    const std::string& IdFSNA() const { return idFSNA; }
    const std::string& IdFSNA2() const { return idFSNA2; }
    bool UseEndCard() const { return useEndCard; }
    int AdTime() const { return adTime; }
    int EndCardTime() const { return endCardTime; }
    bool ReloadAfterShow() const { return reloadAfterShow; }
    // Placement "test", end card on, reload on, 5 s and 3 s, no identifiers.
    static FSNAInfo CreateDefault();
    JSON_FIELDS(FSNAInfo, groupName, pos, idFSNA, idFSNA2, useEndCard, adTime, endCardTime,
                reloadAfterShow)
};

class Game3DCore2 final : public AdsCore {
public:
    // The "ad_core_config_{0}" record; absent keys read empty.
    struct Configs {
        struct AdLoadDecision {
            bool shouldLoadFSNA = false;
            bool shouldLoadInterstitial = false;
            bool ShouldLoadFSNA() const { return shouldLoadFSNA; }
            bool ShouldLoadInterstitial() const { return shouldLoadInterstitial; }
        };

        std::string admob_idAO;
        std::string admob_idRW;
        std::string admob_idBN;
        std::string admob_idMREC;
        std::vector<FSNAInfo> fsna_infos;
        std::vector<InterstitialInfo> interstitialInfos;

        const std::string& Admob_IdAO() const { return admob_idAO; }
        const std::string& Admob_IdRW() const { return admob_idRW; }
        const std::string& Admob_IdBN() const { return admob_idBN; }
        const std::string& Admob_IdMREC() const { return admob_idMREC; }
        const std::vector<FSNAInfo>& Fsna_Infos() const { return fsna_infos; }
        const std::vector<InterstitialInfo>& InterstitialInfos() const { return interstitialInfos; }

        // Which interstitial-type sources load: neither without placements; the full-screen
        // natives alone when they list every interstitial placement; else each that has any.
        AdLoadDecision GetAdLoadDecision() const;
        // Every listed placement once; true when some full-screen native group lists it.
        std::map<std::string, bool> GetFSNAUsageMap() const;

        static Configs CreateDefault();
        JSON_FIELDS(Configs, admob_idAO, admob_idRW, admob_idBN, admob_idMREC, fsna_infos,
                    interstitialInfos)
    };

    Game3DCore2();
    ~Game3DCore2() override;

    AdmobMediation* admobMediation() const { return admobMediation_.get(); }
    AndroidMediation* androidCall() const { return androidCall_.get(); }
    bool isInitStats = false;
    Configs configs;
    Configs::AdLoadDecision adLoadDecision;
    std::map<std::string, bool> useFSNA;

    // True when the placement is served by a full-screen native group (unlisted: false).
    bool UsesFSNA(const std::string& pos) const;

    void InitStats(const std::string& configText) override;
    void InitializeMediation(bool initFA, bool initRW, bool initAO, bool initBN,
                             bool initMRec) override;
    void InitializeFAAds(const std::string& groupName) override;
    bool IsFAReady(const std::string& pos) override;
    void ShowFA(const std::string& pos) override;
    void InitializeRWAds() override;
    bool IsRWReady() override;
    void ShowRewarded() override;
    void InitializeBNAds() override;
    bool IsBNReady() override;
    void ShowBanner() override;
    void HiddenBanner() override;
    void DestroyBanner() override;
    void InitializeAOAds() override;
    bool IsAOReady() override;
    void ShowOpenApp() override;
    void InitializeMRECAds() override;
    bool IsMRECReady() override;
    void ShowMrec(GameObject* target, Camera* camera) override;
    void ShowMrec(GameObject* target) override;
    Vector2 GetMrecSize() override;
    void HiddenMrec() override;
    void DestroyMrec() override;
    void UpdateMrecPos(GameObject* target, Camera* camera) override;
    void UpdateMrecPos(GameObject* target) override;

private:
    std::shared_ptr<AdmobMediation> admobMediation_;
    std::unique_ptr<AndroidMediation> androidCall_;
};

}  // namespace VQ_Library::NET
