#pragma once
// Common data of the two kinds of plastic hinge. Owned by the structure,
// which keeps the number equal to the hinge's position in its array; the
// hinge keeps a plain back pointer to the structure and pointers to its two
// nodes, none of which it owns. Never created on its own.
//
// The node roles: the member on one side of the hinge ends at the main node;
// the rest of the structure continues at the second node. The constructors
// take the main node first, then the second node; the document file stores
// them in that order too.

#include "model/IQPlasticHinge.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

class IQSystem;
class CNode;

class CPlasticHinge : public virtual IQPlasticHinge
{
public:
    CPlasticHinge(const CPlasticHinge&) = delete;
    CPlasticHinge& operator=(const CPlasticHinge&) = delete;
    ~CPlasticHinge() override = default;

    // IQPlasticHinge
    int GetNumber() const override { return m_number; }
    const CString& GetName() const override { return m_name; }
    IQNode* GetMainNode() const override;
    IQNode* GetNode() const override;
    bool IsInsideMember() const override { return m_insideMember; }
    IQMember* GetMember() const override;

    // The structure renumbers the hinges behind a removed one.
    void SetNumber(int number) { m_number = number; }

    IQSystem* GetOwner() const { return m_owner; }
    CNode* GetMainNodeObj() const { return m_mainNode; }
    CNode* GetNodeObj() const { return m_node; }

protected:
    CPlasticHinge(IQSystem* owner, int number, const CString& name, CNode* mainNode, CNode* node,
                  bool insideMember);

    // The first and the last member of the owner, in index order, whose
    // start or end node has the index of `node`; null when none.
    IQMember* FirstMemberAt(const IQNode* node) const;
    IQMember* LastMemberAt(const IQNode* node) const;

private:
    IQSystem* m_owner;
    LONG m_number;
    CString m_name;
    CNode* m_mainNode;
    CNode* m_node;
    bool m_insideMember;
};
