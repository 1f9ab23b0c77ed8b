#pragma once
// The camera-work sequences of the battle characters, as content records addressed by kind and
// resource name: "CameraWork/{0}" with {0} the character's resource name followed by "Skill" (the
// shot) or "SpecialSkill" (the spell card), e.g. "CameraWork/HiyoriSpecialSkill". The files of
// data/content/camerawork travel inside the binaries; each is read once, on its first request.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/Enumerations.h"
#include "platform/Result.h"
#include "presentation/camerawork/CameraWorkObject.h"

namespace CameraWork {

class CameraWorkLibrary {
public:
    static constexpr std::string_view kKind = "CameraWork";

    struct EmbeddedFile {
        std::string_view name;  // file name without its extension: "HiyoriSkill"
        std::string_view content;
    };
    // Defined in the generated source (cmake/CameraWorkEmbed.cmake).
    static std::span<const EmbeddedFile> EmbeddedFiles();

    // "CameraWork/HiyoriSkill" for ("Hiyori", Skill); other attack types have no sequence.
    static std::string SkillCameraWorkPath(std::string_view resourceName, CommonLibrary::BattleAttackType attackType);
    // The sequence at a content path, or why there is none (unknown path, unreadable file).
    static Velmora::Result<std::shared_ptr<const CameraWorkObject>> Load(std::string_view path);
    static Velmora::Result<std::shared_ptr<const CameraWorkObject>> LoadSkillCameraWork(
        std::string_view resourceName, CommonLibrary::BattleAttackType attackType);
};

}  // namespace CameraWork
