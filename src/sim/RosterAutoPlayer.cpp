#include "sim/RosterAutoPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "battle/BattleCharaData.h"
#include "battle/SupportCharaData.h"
#include "core/Define.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "platform/FrameRuntime.h"
#include "platform/Runtime.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "presentation/PopupManager.h"
#include "roster/BattleCharaListButtonController.h"
#include "roster/GrowthConfirmPopupController.h"
#include "roster/SupportCharaListButtonController.h"
#include "roster/SupportCharaSelectPopupController.h"

namespace Velmora::Sim {
namespace {

using CommonLibrary::Define;
using CommonLibrary::GameManager;

// A player looks after the party every few minutes of play, not all the time.
constexpr int64_t kVisitInterval = 3 * 60 * FrameRuntime::kFrameRate;
// …and sooner when one of the pair can take a level.
constexpr int64_t kLevelVisitInterval = 20 * FrameRuntime::kFrameRate;
// Between two presses of the level-up control: just past its 0.25 s press window.
constexpr int64_t kPressInterval = 8;
// Outside levelling, an open visit acts only on frames divisible by this, so a screen or pop-up
// gets a few frames to react before it is looked at again.
constexpr int64_t kLookInterval = 4;
// A visit that has not ended by then is given up, closing what is open.
constexpr int64_t kGiveUpFrames = 90 * FrameRuntime::kFrameRate;
// Also used as a mark: setting visitLevelUps_ to this value ends levelling for the rest of the
// visit.
constexpr int kMaxLevelUpsPerVisit = 300;

// The ids of the fighting pair, in slot order. An unset slot or a character without own data is
// left out, so the result may hold none, one or two ids, and callers can look up the own data of
// each without a null check.
std::vector<int> Pair() {
    const auto& player = GameManager::Instance().PlayerInfo();
    std::vector<int> ids;
    for (int id : {player.BattleCharaId1(), player.BattleCharaId2()}) {
        if (id > 0 && GameManager::Instance().GetBattleCharaOwnDataById(id) != nullptr) ids.push_back(id);
    }
    return ids;
}

// Slots count from 0 here, while the own data and the screen's node names count from 1. Any slot
// other than 0 is read as the second one.
int AttendantId(const CommonLibrary::BattleCharaOwnData& own, int slot) {
    return slot == 0 ? own.Attendant1Id() : own.Attendant2Id();
}

bool SlotOpen(const CommonLibrary::BattleCharaOwnData& own, int slot) {
    return slot == 0 ? own.IsAttendant1Open() : own.IsAttendant2Open();
}

// An empty list counts as held, because all_of is true for an empty range.
bool AllHeld(const std::vector<CommonLibrary::RequiredItemData>& items) {
    return std::all_of(items.begin(), items.end(), [](const auto& item) { return item.HasRequiredQuantity(); });
}

// The free support character a player would pick first: the highest level, then the first in id order.
int BestFreeSupport() {
    auto& game = GameManager::Instance();
    int best = 0;
    int bestLv = 0;
    for (const auto* own : game.SupportCharaOwnList()) {
        // A support that already attends someone is skipped, so filling a slot never takes a
        // support from another character.
        if (game.GetAttendingBattleCharaIdBySupportCharaId(own->Id()) != 0) continue;
        // Strictly greater, so the earlier of two equal levels stays: levels 5, 9, 9 give the
        // second entry. The result is 0 when no support is free.
        if (own->Lv() > bestLv) {
            best = own->Id();
            bestLv = own->Lv();
        }
    }
    return best;
}

// What the detail screen of a battle character could still do for it right now.
struct Growth {
    bool seal = false;
    bool belongings = false;
    bool protection = false;  // the next protection jewel level, its six items held
    bool revive = false;      // a revive that pays (below)
    int openSlot = -1;        // a closed slot whose items are held
    int attachSlot = -1;      // an open empty slot, with a free support character to put there
    bool Any() const { return seal || belongings || protection || revive || openSlot >= 0 || attachSlot >= 0; }
};

// A revive pays once the character stands at the revive level with its seals released, the feather and
// keys are held, and the pooled experience is at least half the cap (what the pair earns would otherwise
// soon be lost there); only while the partner stays at level 100 or more, so the pair keeps fighting.
bool RevivePays(const BattleCharaData& chara) {
    if (!chara.IsRevivableLv() || !chara.IsMaxReleaseSealLv() || chara.IsMaxReviveCount()) return false;
    auto& game = GameManager::Instance();
    if (!CommonLibrary::RequiredItemData(Define::REVIVE_ITEM_ID, 1).HasRequiredQuantity() ||
        !CommonLibrary::RequiredItemData(chara.Master()->ReleaseSealItemId(), Define::REVIVE_RELEASESEAL_ITEM_COUNT)
             .HasRequiredQuantity()) {
        return false;
    }
    if (game.PlayerInfo().Exp() < Define::MAX_EXP / 2) return false;
    for (int id : Pair()) {
        if (id == chara.OwnData()->Id()) continue;
        const auto* partner = game.GetBattleCharaOwnDataById(id);
        if (partner == nullptr || partner->Lv() < 100) return false;
    }
    return true;
}

Growth GrowthOf(int charaId) {
    Growth growth;
    const BattleCharaData chara(charaId);
    if (!chara.IsDataValid()) return growth;
    const auto& own = *chara.OwnData();
    growth.seal = !chara.IsMaxReleaseSealLv() && CommonLibrary::RequiredItemData(chara.Master()->ReleaseSealItemId(),
                                                                                 chara.GetNextReleaseSealItemQuantity())
                                                     .HasRequiredQuantity();
    growth.belongings =
        !chara.IsMaxBelongingsLv() &&
        CommonLibrary::RequiredItemData(chara.Master()->BelongingsId(), chara.GetNextBelongingsLvUpQuantity())
            .HasRequiredQuantity();
    growth.protection = own.ProtectionLv() < Define::MAX_PROTECTION_LV && AllHeld(chara.GetNextLvProtectionJewelItemList());
    growth.revive = RevivePays(chara);
    for (int slot : {0, 1}) {
        if (!SlotOpen(own, slot)) {
            if (growth.openSlot < 0 && AllHeld(chara.GetReleaseSupportRequiredItemList(slot))) growth.openSlot = slot;
        } else if (AttendantId(own, slot) == 0 && growth.attachSlot < 0 && BestFreeSupport() > 0) {
            growth.attachSlot = slot;
        }
    }
    return growth;
}

// A support character's awakening (its own item held) and evolution (awakened, the drops and the
// target's keys held): what its detail screen can do now.
struct SupportGrowth {
    bool awaken = false;
    bool evolve = false;
    bool Any() const { return awaken || evolve; }
};

SupportGrowth SupportGrowthOf(int supportId) {
    SupportGrowth growth;
    const SupportCharaData support(supportId);
    if (!support.IsDataValid()) return growth;
    const auto& own = *support.OwnData();
    const auto& master = *support.Master();
    growth.awaken = !own.IsSecondEffectOpen() &&
                    CommonLibrary::RequiredItemData(master.AwakeningItemId(), master.AwakeningItemQuantity())
                        .HasRequiredQuantity();
    if (support.IsEvolvable() && !support.IsEvolved() && own.IsSecondEffectOpen()) {
        const auto* target = Master::MasterDataManager::Instance().GetBattleCharaMasterById(master.EvolveToCharaId());
        growth.evolve = target != nullptr &&
                        CommonLibrary::RequiredItemData(Define::EVOLUTION_ITEM_ID, Define::EVOLUTION_REQUIRED_ITEM_COUNT)
                            .HasRequiredQuantity() &&
                        CommonLibrary::RequiredItemData(target->ReleaseSealItemId(),
                                                        Define::EVOLUTION_RELEASESEAL_ITEM_COUNT)
                            .HasRequiredQuantity();
    }
    return growth;
}

// The owned support characters with an awakening or evolution to do, those that evolve first (they
// bring a new battle character), then in id order.
std::vector<int> SupportsToGrow() {
    std::vector<int> evolving, awakening;
    for (const auto* own : GameManager::Instance().SupportCharaOwnList()) {
        const SupportGrowth growth = SupportGrowthOf(own->Id());
        if (growth.evolve || (growth.awaken && SupportCharaData(own->Id()).IsEvolvable())) {
            evolving.push_back(own->Id());
        } else if (growth.awaken) {
            awakening.push_back(own->Id());
        }
    }
    std::sort(evolving.begin(), evolving.end());
    std::sort(awakening.begin(), awakening.end());
    evolving.insert(evolving.end(), awakening.begin(), awakening.end());
    return evolving;
}

// The next level up: the pair first (the lower of the two, as soon as one can be paid), and a support
// attending them only from experience left over after the cheaper fighter's next level, so that the
// supports never hold the fighters back. (battle?, id), or id 0.
struct LevelUp {
    bool battle = true;
    int id = 0;
};

LevelUp NextLevelUp() {
    LevelUp fighter;
    int fighterLv = 0, fighterCost = 0;
    int cheapestFighterCost = -1;
    for (int id : Pair()) {
        const BattleCharaData chara(id);
        const int cost = chara.GetNextLvupExpCost();
        if (!chara.IsMaxLv() && (cheapestFighterCost < 0 || cost < cheapestFighterCost)) {
            cheapestFighterCost = cost;
        }
        if (!BattleCharaListButtonController::IsLvUpValid(chara)) continue;
        const int lv = chara.OwnData()->Lv();
        if (fighter.id == 0 || lv < fighterLv || (lv == fighterLv && cost < fighterCost)) {
            fighter = {true, id};
            fighterLv = lv;
            fighterCost = cost;
        }
    }
    if (fighter.id != 0) return fighter;
    const int64_t exp = GameManager::Instance().PlayerInfo().Exp();
    LevelUp support{false, 0};
    int supportCost = 0;
    for (int id : Pair()) {
        const BattleCharaData chara(id);
        for (int slot : {0, 1}) {
            const int supportId = AttendantId(*chara.OwnData(), slot);
            if (supportId <= 0) continue;
            const SupportCharaData data(supportId);
            if (!SupportCharaListButtonController::IsLvUpValid(data)) continue;
            const int cost = data.GetNextLvupExpCost();
            if (exp - cost < std::max(cheapestFighterCost, 0)) continue;
            if (support.id == 0 || cost < supportCost) {
                support.id = supportId;
                supportCost = cost;
            }
        }
    }
    return support;
}

// Whether one of the pair can be levelled now.
bool FighterLevelDue() {
    const LevelUp next = NextLevelUp();
    return next.id != 0 && next.battle;
}

// The last active pop-up is taken as the one on top. It may still be playing its hide animation,
// so callers test IsHiding() before tapping it.
PopupControllerBase* TopPopup() {
    auto popups = PopupManager::Instance().ActivePopups();
    return popups.empty() ? nullptr : popups.back();
}

}  // namespace

AutoPlayerFeature::Turn RosterAutoPlayer::Step(AutoPlayContext& ctx) {
    if (stage_ == Stage::Idle) return Idle(ctx);
    const int64_t interval = stage_ == Stage::Levelling ? kPressInterval : kLookInterval;
    if (ctx.frame % interval != 0) return Turn::Busy;
    if (ctx.frame - startedAt_ > kGiveUpFrames) return Finish(ctx);
    auto& scenes = Scene::SceneManager::Instance();
    switch (stage_) {
        case Stage::Idle:
            break;
        case Stage::OpeningList:
            if (ctx.ui.Exists("CharaList/CharaListCloseButton") && ctx.ui.Exists("BattleCharaButton1")) {
                stage_ = Stage::Levelling;
            }
            return Turn::Busy;
        case Stage::Levelling:
            return Levelling(ctx);
        case Stage::OpeningInfo:
            if (ctx.ui.IsVisible("CharaInfo/CharaInfoBackButton") && ctx.ui.Exists("BattleCharaInfo/NameText")) {
                stage_ = Stage::Growing;
            }
            return Turn::Busy;
        case Stage::Growing:
            return Growing(ctx);
        case Stage::OpeningSupportInfo:
            if (ctx.ui.IsVisible("CharaInfo/CharaInfoBackButton") && ctx.ui.IsVisible("SupportCharaInfo/AwakeningButton")) {
                stage_ = Stage::GrowingSupport;
            }
            return Turn::Busy;
        case Stage::GrowingSupport:
            return GrowingSupport(ctx);
        case Stage::Attaching:
            return Attaching(ctx);
        case Stage::ClosingInfo:
            if (!scenes.IsLoaded("CharaInfo")) {
                toGrow_.erase(std::remove(toGrow_.begin(), toGrow_.end(), growingId_), toGrow_.end());
                stage_ = Stage::Levelling;
            }
            return Turn::Busy;
        case Stage::ClosingList:
            if (!scenes.IsLoaded("CharaList")) {
                stage_ = Stage::Idle;
                return Turn::Pass;
            }
            (void)ctx.ui.Tap("CharaList/CharaListCloseButton");
            return Turn::Busy;
    }
    return Turn::Busy;
}

AutoPlayerFeature::Turn RosterAutoPlayer::Idle(AutoPlayContext& ctx) {
    // A fighter's level is taken as soon as it can be paid; the rest of the care every few minutes.
    const int64_t since = ctx.frame - lastVisitAt_;
    if (since < kLevelVisitInterval || !ctx.IdleOnBattle()) return Turn::Pass;
    if (since < kVisitInterval && (ctx.frame % kLookInterval != 0 || !FighterLevelDue())) return Turn::Pass;
    lastVisitAt_ = ctx.frame;
    toGrow_.clear();
    for (int id : Pair()) {
        if (GrowthOf(id).Any()) toGrow_.push_back(id);
    }
    supportsToGrow_ = SupportsToGrow();
    if (NextLevelUp().id == 0 && toGrow_.empty() && supportsToGrow_.empty()) return Turn::Pass;
    // The menu not taking taps yet (the battle just shown): tried again shortly.
    if (!ctx.ui.IsInteractable("BattleUI/Menu/Footer/CharaListButton") ||
        !ctx.ui.Tap("BattleUI/Menu/Footer/CharaListButton")) {
        lastVisitAt_ = ctx.frame - kVisitInterval + kLevelVisitInterval;
        return Turn::Pass;
    }
    stage_ = Stage::OpeningList;
    startedAt_ = ctx.frame;
    onSupportTab_ = false;
    visitLevelUps_ = 0;
    return Turn::Busy;
}

bool RosterAutoPlayer::TapInList(AutoPlayContext& ctx, const std::string& path) {
    if (ctx.ui.Tap(path)) return true;
    // Outside the list's view: drag the list so that the node comes to its middle, and try again.
    UI::Node* node = ctx.ui.Find(path);
    // Both nodes are needed to measure the distance; if either is missing, the tap is reported as
    // failed without a drag.
    UI::Node* list = ctx.ui.Find("CharaList/CharaScrollList");
    if (node == nullptr || list == nullptr) return false;
    const Rect at = node->WorldRect();
    const Rect view = list->WorldRect();
    // Distance between the two middles. A view at y 100 with height 600 has its middle at 400, a
    // node at y 700 with height 80 has it at 740, so the list is dragged by -340.
    const float offset = (at.y + at.h / 2) - (view.y + view.h / 2);
    (void)ctx.ui.Drag("CharaList/CharaScrollList", {0, -offset}, 6);
    // The drag takes effect in a frame of its own; without it the second tap would be aimed at the
    // old position.
    ctx.runtime.RunFrame();
    return static_cast<bool>(ctx.ui.Tap(path));
}

AutoPlayerFeature::Turn RosterAutoPlayer::Levelling(AutoPlayContext& ctx) {
    if (PopupControllerBase* top = TopPopup()) {
        // A refusal (experience just short) or anything else that came up: the player closes it.
        if (!top->IsHiding()) (void)ctx.ui.Tap(top->Name() + "/Window/CloseButton");
        return Turn::Busy;
    }
    const LevelUp pick = visitLevelUps_ < kMaxLevelUpsPerVisit ? NextLevelUp() : LevelUp{};
    if (pick.id != 0) {
        if (pick.battle == onSupportTab_) {
            onSupportTab_ = !pick.battle;
            (void)ctx.ui.Tap(pick.battle ? "CharaList/BattleTabButton" : "CharaList/SupportTabButton");
            ctx.runtime.RunFrame();
            return Turn::Busy;
        }
        const std::string path =
            fmt::format("{}{}/LvGroup/LvUpButton", pick.battle ? "BattleCharaButton" : "SupportCharaButton", pick.id);
        if (TapInList(ctx, path)) {
            ++visitLevelUps_;
            ++(pick.battle ? levelUps_ : supportLevelUps_);
            return Turn::Busy;
        }
        visitLevelUps_ = kMaxLevelUpsPerVisit;  // the control cannot be reached: leave the levels for later
        return Turn::Busy;
    }
    // Levels done; the pair's detail screens next, on the battle tab, then the supports' on theirs.
    while (!toGrow_.empty() && !GrowthOf(toGrow_.front()).Any()) toGrow_.erase(toGrow_.begin());
    if (!toGrow_.empty() && onSupportTab_) {
        onSupportTab_ = false;
        (void)ctx.ui.Tap("CharaList/BattleTabButton");
        ctx.runtime.RunFrame();
        return Turn::Busy;
    }
    if (toGrow_.empty()) {
        while (!supportsToGrow_.empty() && !SupportGrowthOf(supportsToGrow_.front()).Any()) {
            supportsToGrow_.erase(supportsToGrow_.begin());
        }
        if (supportsToGrow_.empty()) {
            stage_ = Stage::ClosingList;
            return Turn::Busy;
        }
        // The support tab, then the character's detail screen.
        if (!onSupportTab_) {
            onSupportTab_ = true;
            (void)ctx.ui.Tap("CharaList/SupportTabButton");
            ctx.runtime.RunFrame();
            return Turn::Busy;
        }
        growingSupportId_ = supportsToGrow_.front();
        supportsToGrow_.erase(supportsToGrow_.begin());
        if (TapInList(ctx, fmt::format("SupportCharaButton{}", growingSupportId_))) stage_ = Stage::OpeningSupportInfo;
        return Turn::Busy;
    }
    growingId_ = toGrow_.front();
    if (!TapInList(ctx, fmt::format("BattleCharaButton{}", growingId_))) {
        toGrow_.erase(toGrow_.begin());
        return Turn::Busy;
    }
    stage_ = Stage::OpeningInfo;
    return Turn::Busy;
}

AutoPlayerFeature::Turn RosterAutoPlayer::Growing(AutoPlayContext& ctx) {
    if (PopupControllerBase* top = TopPopup()) {
        if (top->IsHiding()) return Turn::Busy;
        // A growth confirmation: Yes when it can be paid, else no.
        if (auto* confirm = dynamic_cast<GrowthConfirmPopupController*>(top)) {
            const std::string name = confirm->Name();
            if (confirm->YesButton().InteractableInHierarchy() && ctx.ui.Tap(name + "/Window/YesButton")) {
                if (name == "ReleaseSealConfirmPopupController") ++sealReleases_;
                if (name == "BelongingsLvUpConfirmPopupController") ++belongingsLvUps_;
                if (name == "ReleaseSupportConfirmPopupController") ++slotsOpened_;
                if (name == "ProtectionJewelConfirmPopupController") ++protectionLvUps_;
                if (name == "ReviveConfirmPopupController") ++revives_;
                return Turn::Busy;
            }
        }
        (void)ctx.ui.Tap(top->Name() + "/Window/CloseButton");
        return Turn::Busy;
    }
    const Growth growth = GrowthOf(growingId_);
    if (growth.seal) {
        (void)ctx.ui.Tap("BattleCharaInfo/ReleaseSealButton");
    } else if (growth.belongings) {
        (void)ctx.ui.Tap("BattleCharaInfo/BelongingsButton");
    } else if (growth.protection) {
        (void)ctx.ui.Tap("BattleCharaInfo/ProtectionJewelButton");
    } else if (growth.revive) {
        (void)ctx.ui.Tap("BattleCharaInfo/ReviveButton");
    } else if (growth.openSlot >= 0) {
        (void)ctx.ui.Tap(fmt::format("BattleCharaInfo/AttendantSlot{}", growth.openSlot + 1));
    } else if (growth.attachSlot >= 0) {
        attachSlot_ = growth.attachSlot;
        if (ctx.ui.Tap(fmt::format("BattleCharaInfo/AttendantSlot{}", growth.attachSlot + 1)))
            stage_ = Stage::Attaching;
    } else {
        if (ctx.ui.Tap("CharaInfo/CharaInfoBackButton")) stage_ = Stage::ClosingInfo;
    }
    return Turn::Busy;
}

AutoPlayerFeature::Turn RosterAutoPlayer::GrowingSupport(AutoPlayContext& ctx) {
    if (PopupControllerBase* top = TopPopup()) {
        if (top->IsHiding()) return Turn::Busy;
        const std::string name = top->Name();
        if (auto* confirm = dynamic_cast<GrowthConfirmPopupController*>(top)) {
            if (confirm->YesButton().InteractableInHierarchy() && ctx.ui.Tap(name + "/Window/YesButton")) {
                if (name == "AwakeningConfirmPopupController") ++awakenings_;
                if (name == "EvolutionConfirmPopupController") ++evolutions_;
                return Turn::Busy;
            }
        } else if (name == "OKCancelPopupController" && ctx.ui.Tap(name + "/Window/OKButton")) {
            return Turn::Busy;  // the evolving support leaves the character it attends
        }
        (void)ctx.ui.Tap(name + "/Window/CloseButton");
        return Turn::Busy;
    }
    const SupportGrowth growth = SupportGrowthOf(growingSupportId_);
    if (growth.awaken && ctx.ui.IsInteractable("SupportCharaInfo/AwakeningButton")) {
        (void)ctx.ui.Tap("SupportCharaInfo/AwakeningButton");
    } else if (growth.evolve && ctx.ui.IsInteractable("SupportCharaInfo/EvolutionButton")) {
        (void)ctx.ui.Tap("SupportCharaInfo/EvolutionButton");
    } else if (!Scene::SceneManager::Instance().IsLoaded("CharaInfo") || ctx.ui.Tap("CharaInfo/CharaInfoBackButton")) {
        stage_ = Stage::ClosingInfo;
    }
    return Turn::Busy;
}

AutoPlayerFeature::Turn RosterAutoPlayer::Attaching(AutoPlayContext& ctx) {
    auto* select = dynamic_cast<SupportCharaSelectPopupController*>(TopPopup());
    if (select == nullptr) {
        stage_ = Stage::Growing;  // something else is on top; the growing step closes it
        return Turn::Busy;
    }
    if (select->IsHiding()) return Turn::Busy;
    const auto* own = GameManager::Instance().GetBattleCharaOwnDataById(growingId_);
    const int best = BestFreeSupport();
    // After a successful pick the slot is no longer empty, so the next look skips this block,
    // closes the pop-up and returns to growing.
    if (own != nullptr && best > 0 && AttendantId(*own, attachSlot_) == 0 &&
        select->SelectedSlotIndex() == attachSlot_) {
        const std::string entry = fmt::format("SupportCharaSelectButton{}", best);
        if (!ctx.ui.Tap(entry)) {
            // Further down the list: bring it up, then tap it.
            UI::Node* node = ctx.ui.Find(entry);
            UI::Node* list = ctx.ui.Find(select->Name() + "/Window/Content/SupportCharaList");
            if (node != nullptr && list != nullptr) {
                // Measured from top to top, less a small margin: an entry at y 900 in a list at y
                // 300 gives 580, and the list is dragged by -580.
                const float offset = (node->WorldRect().y - list->WorldRect().y) - 20;
                (void)ctx.ui.Drag(select->Name() + "/Window/Content/SupportCharaList", {0, -offset}, 6);
                ctx.runtime.RunFrame();
            }
            if (!ctx.ui.Tap(entry)) {
                (void)ctx.ui.Tap(select->Name() + "/Window/CloseButton");
                // Going back to growing would offer the same empty slot again. Leaving the detail
                // screen instead drops the character from this visit.
                stage_ = Stage::ClosingInfo;
                (void)ctx.ui.Tap("CharaInfo/CharaInfoBackButton");
                return Turn::Busy;
            }
        }
        ++supportsAttached_;
        return Turn::Busy;
    }
    (void)ctx.ui.Tap(select->Name() + "/Window/CloseButton");
    stage_ = Stage::Growing;
    return Turn::Busy;
}

// Closes one thing per look, pop-up before detail screen before list, and turns idle only when
// none is left.
AutoPlayerFeature::Turn RosterAutoPlayer::Finish(AutoPlayContext& ctx) {
    // Give up the visit: close what is open, top first, over the next frames.
    if (PopupControllerBase* top = TopPopup()) {
        if (!top->IsHiding()) (void)ctx.ui.Tap(top->Name() + "/Window/CloseButton");
        return Turn::Busy;
    }
    auto& scenes = Scene::SceneManager::Instance();
    if (scenes.IsLoaded("CharaInfo")) {
        (void)ctx.ui.Tap("CharaInfo/CharaInfoBackButton");
        return Turn::Busy;
    }
    if (scenes.IsLoaded("CharaList")) {
        (void)ctx.ui.Tap("CharaList/CharaListCloseButton");
        return Turn::Busy;
    }
    stage_ = Stage::Idle;
    return Turn::Pass;
}

void RosterAutoPlayer::Report(nlohmann::ordered_json& day) const {
    auto& game = GameManager::Instance();
    nlohmann::ordered_json pair = nlohmann::ordered_json::array();
    for (int id : Pair()) pair.push_back({{"id", id}, {"lv", game.GetBattleCharaOwnDataById(id)->Lv()}});
    int levelSum = 0, seals = 0, belongings = 0, openSlots = 0, attached = 0, protection = 0, revived = 0;
    for (const auto* own : game.BattleCharaOwnList()) {
        levelSum += own->Lv();
        protection += own->ProtectionLv();
        revived += own->ReviveCount();
        seals += own->SealReleasedCount();
        belongings += own->BelongingsLv() - 1;
        for (int slot : {0, 1}) {
            openSlots += SlotOpen(*own, slot) ? 1 : 0;
            attached += AttendantId(*own, slot) > 0 ? 1 : 0;
        }
    }
    int supportLevelSum = 0;
    for (const auto* own : game.SupportCharaOwnList()) supportLevelSum += own->Lv();
    day["pair"] = pair;
    day["battleCharaLevelSum"] = levelSum;
    day["supportCharaLevelSum"] = supportLevelSum;
    day["sealsReleased"] = seals;
    day["belongingsLevelsGained"] = belongings;
    day["supportSlotsOpen"] = openSlots;
    day["supportsAttending"] = attached;
    day["protectionLevels"] = protection;
    day["revives"] = revived;
    day["rosterLevelUps"] = levelUps_;
    day["rosterSupportLevelUps"] = supportLevelUps_;
    day["rosterSealReleases"] = sealReleases_;
    day["rosterBelongingsLvUps"] = belongingsLvUps_;
    day["rosterSlotsOpened"] = slotsOpened_;
    day["rosterSupportsAttached"] = supportsAttached_;
    day["rosterProtectionLvUps"] = protectionLvUps_;
    day["rosterRevives"] = revives_;
    // The stored list: an evolved support character leaves the list the screens show.
    int awakened = 0, evolved = 0;
    for (const auto& own : game.StoredSupportCharaOwnList()) {
        awakened += own.IsSecondEffectOpen() ? 1 : 0;
        evolved += own.IsEvolved() ? 1 : 0;
    }
    day["supportsAwakened"] = awakened;
    day["supportsEvolved"] = evolved;
    day["rosterAwakenings"] = awakenings_;
    day["rosterEvolutions"] = evolutions_;
}

}  // namespace Velmora::Sim
