#pragma once
// A battle character's faces, drawn as small textures onto the front of its head: the normal face
// (idle, after a skill), the attack face (normal attacks and skill sequences) and the named faces that
// camera-work sequences switch to by name. An unknown name shows the normal face.
#include <array>
#include <string>
#include <string_view>

#include "platform/RenderFrame.h"
#include "presentation/art/CharaLook.h"

namespace Velmora::Art {

class CharaFaces {
public:
    static constexpr const char* kNormal = "Normal";
    static constexpr const char* kAttack = "Attack";
    // The named faces every character has, for sequence face changes; "Skill" and "SpellCard" are the
    // faces the skill sequences open with.
    static constexpr std::array<const char*, 13> kNamed{"Smile", "Wink",    "Surprised", "Shout",     "Closed",
                                                        "Pout",  "Serious", "Skill",     "SpellCard", "Calm",
                                                        "Focus", "Sleepy",  "Smirk"};
    static constexpr int kSize = 96;

    // The face a name stands for: "Normal", "Attack" or a named face; any other name is the normal face.
    static std::string_view Resolve(std::string_view name);
    // The picture of a resolved face in the character's colours.
    static Render::TextureData Paint(const CharaLook& look, std::string_view face);
    // The registered texture of a character's face by name (built once per character and face).
    static Render::TextureId Texture(int charaId, const CharaLook& look, std::string_view name);
};

}  // namespace Velmora::Art
