#pragma once
// Selection state of a model object (selected in the view). Every model
// interface that can be selected derives virtually from IQSelectable, so a
// model object has one shared IQSelectable sub-object, answered by its
// CSelectable mix-in.

class IQSelectable
{
public:
    virtual ~IQSelectable() = default;
    // Reference to the flag; callers may write through it.
    virtual bool& GetSelected() = 0;
};

class CSelectable : public virtual IQSelectable
{
public:
    bool& GetSelected() override { return m_selected; }
    void SetSelected(const bool& selected) { m_selected = selected; }
    void Deselect() { m_selected = false; }

private:
    bool m_selected = false;
};
