#pragma once
// The quest package's quest-list display hooks: a component implementing them is told to show itself whenever
// the journal's quest list changes (when it reports itself visible).
namespace platform::quest {

class QuestListDisplay {
public:
    virtual ~QuestListDisplay() = default;
    virtual bool IsVisible() const = 0;
    virtual bool IsGroupExpanded() const = 0;
    virtual void Repaint() = 0;
    virtual void Show() = 0;
};

}  // namespace platform::quest
