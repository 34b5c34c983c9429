#pragma once
// Editability state of a model object; same shape as the selection and
// activity mix-ins.

class IQEditable
{
public:
    virtual ~IQEditable() = default;
    // Reference to the flag; callers may write through it.
    virtual bool& GetEditable() = 0;
};

class CEditable : public virtual IQEditable
{
public:
    bool& GetEditable() override { return m_editable; }
    void SetEditable(const bool& editable) { m_editable = editable; }

private:
    bool m_editable = false;
};
