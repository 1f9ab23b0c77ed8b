#pragma once
// A picture of painted words (the title's logo): drawn as the image it is, read by UI automation and
// tree dumps as the words it shows.
#include <string>

#include "platform/ui/Image.h"

namespace Velmora {

class PaintedWords : public UI::Image {
public:
    PaintedWords(std::string name, std::string words) : UI::Image(std::move(name)), words_(std::move(words)) {}

    std::string DisplayText() const override { return words_; }
    std::string Describe() const override { return "Image (painted words)"; }

private:
    std::string words_;
};

}  // namespace Velmora
