/*
 * Keeps a member's links to its nodes, sections and material counted, and reports edits to the
 * owning structure. The constructor takes one count on each linked object that is not null, and
 * the destructor gives each one back. Every setter moves the count from the old object to the new
 * one, so the counts stay balanced as long as links change only through these methods. Each setter
 * returns at once when the new value equals the stored one; otherwise it stores the value and
 * calls NotifyModified. Length and angle are computed from the current node coordinates on every
 * call and are never stored.
 */
#include "model/Member.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Node.h"

#include <cmath>

CMember::CMember(IQSystem* owner, int index, const CString& name, CNode* startNode, CNode* endNode,
                 CCrossSection* startSection, CCrossSection* endSection, CMaterial* material,
                 int partsNumber, double iyReduction, CdPoint startEccentricity, CdPoint endEccentricity,
                 bool active, bool cable, double cableLength, bool onElasticFoundation,
                 double beddingStartX, double beddingStartZ, double beddingStartPhi,
                 double beddingWidthStartX, double beddingWidthStartZ, double beddingWidthStartPhi,
                 double beddingEndX, double beddingEndZ, double beddingEndPhi,
                 double beddingWidthEndX, double beddingWidthEndZ, double beddingWidthEndPhi)
    : m_owner(owner), m_index(index), m_name(name), m_startNode(startNode), m_endNode(endNode),
      m_startSection(startSection), m_endSection(endSection), m_material(material),
      m_partsNumber(partsNumber), m_iyReduction(iyReduction), m_startEccentricity(startEccentricity),
      m_endEccentricity(endEccentricity), m_oenb4200MProp(owner), m_cable(cable),
      m_cableLength(cableLength), m_onElasticFoundation(onElasticFoundation),
      m_bedding{beddingStartX, beddingStartZ, beddingStartPhi, beddingWidthStartX, beddingWidthStartZ,
                beddingWidthStartPhi, beddingEndX, beddingEndZ, beddingEndPhi, beddingWidthEndX,
                beddingWidthEndZ, beddingWidthEndPhi}
{
    // Node links are counted with AddMemberRef, while sections and material use AddRef; the
    // destructor and the setters pair each with RemoveMemberRef or Release.
    if (m_startNode)
        m_startNode->AddMemberRef();
    if (m_endNode)
        m_endNode->AddMemberRef();
    if (m_startSection)
        m_startSection->AddRef();
    if (m_endSection)
        m_endSection->AddRef();
    if (m_material)
        m_material->AddRef();
    // The base setter is called directly, so building a member never marks the structure modified.
    CActiveable::SetActive(active);
}

// Gives back exactly the counts the constructor or the latest setter took, skipping null links as
// they do.
CMember::~CMember()
{
    if (m_startNode)
        m_startNode->RemoveMemberRef();
    if (m_endNode)
        m_endNode->RemoveMemberRef();
    if (m_startSection)
        m_startSection->Release();
    if (m_endSection)
        m_endSection->Release();
    if (m_material)
        m_material->Release();
}

IQNode* CMember::GetStartNode() const
{
    return m_startNode;
}

IQNode* CMember::GetEndNode() const
{
    return m_endNode;
}

// Requires both nodes to be set. Example: start (x 0, z 0) and end (3, 4) give 5.
double CMember::GetLength() const
{
    const double dx = m_endNode->GetX() - m_startNode->GetX();
    const double dz = m_endNode->GetZ() - m_startNode->GetZ();
    // hypot, not the root of the squares: those overflow from coordinates of
    // about 1.3e154 and vanish below 1e-154, where the length itself is fine.
    return std::hypot(dx, dz);
}

// Angle of the member axis in radians, within (-pi, pi], measured with z reversed: end minus start
// of (3, -4) gives atan2(4, 3) = 0.927, and (0, 5) gives -pi/2.
double CMember::GetAlphaY() const
{
    const double dx = m_endNode->GetX() - m_startNode->GetX();
    const double dz = m_endNode->GetZ() - m_startNode->GetZ();
    return std::atan2(-dz, dx);
}

// A member without an owner still accepts edits; nothing is reported.
void CMember::NotifyModified()
{
    if (m_owner)
        m_owner->SetModified();
}

// The early return keeps an unchanged link from being released and counted again, and from marking
// the structure modified. The old node is released before the new one is counted.
void CMember::SetStartNode(CNode* node)
{
    if (node == m_startNode)
        return;
    if (m_startNode)
        m_startNode->RemoveMemberRef();
    m_startNode = node;
    if (m_startNode)
        m_startNode->AddMemberRef();
    NotifyModified();
}

void CMember::SetEndNode(CNode* node)
{
    if (node == m_endNode)
        return;
    if (m_endNode)
        m_endNode->RemoveMemberRef();
    m_endNode = node;
    if (m_endNode)
        m_endNode->AddMemberRef();
    NotifyModified();
}

void CMember::SetStartCrossSection(CCrossSection* section)
{
    if (section == m_startSection)
        return;
    if (m_startSection)
        m_startSection->Release();
    m_startSection = section;
    if (m_startSection)
        m_startSection->AddRef();
    NotifyModified();
}

void CMember::SetEndCrossSection(CCrossSection* section)
{
    if (section == m_endSection)
        return;
    if (m_endSection)
        m_endSection->Release();
    m_endSection = section;
    if (m_endSection)
        m_endSection->AddRef();
    NotifyModified();
}

void CMember::SetMaterial(CMaterial* material)
{
    if (material == m_material)
        return;
    if (m_material)
        m_material->Release();
    m_material = material;
    if (m_material)
        m_material->AddRef();
    NotifyModified();
}

void CMember::SetPartsNumber(int partsNumber)
{
    if (partsNumber == m_partsNumber)
        return;
    m_partsNumber = partsNumber;
    NotifyModified();
}

// The comparison is exact, so any change of the factor, however small, notifies.
void CMember::SetIyReduction(double factor)
{
    if (factor == m_iyReduction)
        return;
    m_iyReduction = factor;
    NotifyModified();
}

// Only x and y are copied; the test uses CdPoint's equality.
void CMember::SetStartEccentricity(const CdPoint& e)
{
    if (e == m_startEccentricity)
        return;
    m_startEccentricity.x = e.x;
    m_startEccentricity.y = e.y;
    NotifyModified();
}

void CMember::SetEndEccentricity(const CdPoint& e)
{
    if (e == m_endEccentricity)
        return;
    m_endEccentricity.x = e.x;
    m_endEccentricity.y = e.y;
    NotifyModified();
}

void CMember::SetCable(bool cable)
{
    if (cable == m_cable)
        return;
    m_cable = cable;
    NotifyModified();
}

void CMember::SetOnElasticFoundation(bool bedded)
{
    if (bedded == m_onElasticFoundation)
        return;
    m_onElasticFoundation = bedded;
    NotifyModified();
}

void CMember::SetCableLength(double length)
{
    if (length == m_cableLength)
        return;
    m_cableLength = length;
    NotifyModified();
}

// Shared by all twelve bedding setters; the index selects the slot of m_bedding in the order of
// the Bedding enumeration.
void CMember::SetBedding(Bedding i, double v)
{
    if (v == m_bedding[i])
        return;
    m_bedding[i] = v;
    NotifyModified();
}

// Unlike the constructor, this path notifies, but only when the flag actually changes.
void CMember::SetActive(const bool& active)
{
    if (active == GetActive())
        return;
    CActiveable::SetActive(active);
    NotifyModified();
}
