#pragma once
// Activity state of a model object (taken into the calculation or not).

class IQActiveable
{
public:
    virtual ~IQActiveable() = default;
    // Reference to the flag; callers may write through it.
    virtual bool& GetActive() = 0;
};

class CActiveable : public virtual IQActiveable
{
public:
    bool& GetActive() override { return m_active; }
    void SetActive(const bool& active) { m_active = active; }
    void Deactivate() { m_active = false; }

private:
    bool m_active = true;
};
