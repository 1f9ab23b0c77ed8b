#pragma once
// Icons of one size in rows across a scroll list (or any stacking parent): each Add() places the
// next cell, starting a new row when the current one is full. Rows are centred in the given width.
#include <string>
#include <vector>

#include "platform/ui/Node.h"

namespace Velmora {

class IconGrid {
public:
    IconGrid(UI::Node& content, float width, Vec2 cellSize, float gap = 8);

    // A new cell of type T (constructed with its name) in the next place.
    template <class T>
    T& Add(std::string name) {
        T& cell = NextRow().Add<T>(std::move(name));
        Place(cell);
        return cell;
    }
    void Clear();
    int Count() const { return count_; }

private:
    UI::Node& NextRow();
    void Place(UI::Node& cell);

    UI::Node* content_;
    UI::Node* row_ = nullptr;
    Vec2 cell_;
    float gap_;
    int columns_;
    int count_ = 0;
};

}  // namespace Velmora
