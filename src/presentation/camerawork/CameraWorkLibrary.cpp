/*
 * Turns a content path into a parsed, shared camera-work sequence. A skill request first becomes a
 * path; the path is looked up in a process-wide cache and then among the embedded files, whose
 * text is parsed on the first hit. Callers asking for the same path share one immutable object.
 */
#include "presentation/camerawork/CameraWorkLibrary.h"

#include <fmt/format.h>

#include <map>

#include "presentation/camerawork/CameraWorkReader.h"

namespace CameraWork {

using CommonLibrary::BattleAttackType;
using Velmora::Err;
using Velmora::Result;

std::string CameraWorkLibrary::SkillCameraWorkPath(std::string_view resourceName, BattleAttackType attackType) {
    switch (attackType) {
        case BattleAttackType::Skill:
            return fmt::format("{}/{}Skill", kKind, resourceName);
        case BattleAttackType::SpecialSkill:
            return fmt::format("{}/{}SpecialSkill", kKind, resourceName);
        case BattleAttackType::Normal:
            break;
    }
    return {};
}

Result<std::shared_ptr<const CameraWorkObject>> CameraWorkLibrary::Load(std::string_view path) {
    // The records never change while the game runs; parsed ones are kept for the whole process.
    static std::map<std::string, std::shared_ptr<const CameraWorkObject>, std::less<>> cache;
    // Keyed by the full path, prefix included. Only successful parses get in, so a path that
    // failed goes through the whole search again on its next request.
    if (const auto found = cache.find(path); found != cache.end()) return found->second;

    const std::string prefix = fmt::format("{}/", kKind);
    if (!path.starts_with(prefix)) return Err{fmt::format("{}: not a camera-work path", path)};
    // Only a view into the caller's text, so the cache below stores its own copy of the path.
    const std::string_view name = path.substr(prefix.size());
    for (const EmbeddedFile& file : EmbeddedFiles()) {
        if (file.name != name) continue;
        auto parsed = CameraWorkReader::Parse(file.content);
        if (!parsed) return Err{fmt::format("{}: {}", path, parsed.error())};
        auto object = std::make_shared<const CameraWorkObject>(std::move(parsed).value());
        cache.emplace(std::string(path), object);
        return object;
    }
    return Err{fmt::format("{}: no such camera-work sequence", path)};
}

Result<std::shared_ptr<const CameraWorkObject>> CameraWorkLibrary::LoadSkillCameraWork(std::string_view resourceName,
                                                                                       BattleAttackType attackType) {
    const std::string path = SkillCameraWorkPath(resourceName, attackType);
    // An empty path stands for an attack type without a sequence; caught here, the error can still
    // name the resource.
    if (path.empty()) return Err{fmt::format("{}: only shots and spell cards have camera work", resourceName)};
    return Load(path);
}

}  // namespace CameraWork
