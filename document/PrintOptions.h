#pragma once
// What the user decides about the printout of a document: page set-up,
// what the structure section shows, range, layout and scales of the
// graphics, what is printed for each load case and group, and which load
// cases and groups are printed. The document embeds exactly one; the print
// property sheet edits it, the document file and the print settings file
// store it, and the report reads the members directly and never changes
// them.
//
// A flag is a 32-bit integer holding 0 or 1 (the report tests for non-zero);
// a choice is the position of the chosen radio button, counted from 0.
// Margins are whole millimetres. The selection lists name load cases and
// groups by name; their stored indexes only serve the property sheet.

#include "platform/core/Collections.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

class CPrintOptions
{
public:
    // A load case to print: "<group name> / <load-case name>".
    struct SLC_INDEX
    {
        CString strName;
        int nLCGroup = 0;  // index of the load-case group in the structure
        int nLoadCase = 0; // index of the load case within its group
        bool bSelected = false;
    };
    // A load-case group to print.
    struct SLCG_INDEX
    {
        CString strName;
        int nIndex = 0;
        bool bSelected = false;
    };
    // A superposition group to print.
    struct SSP_INDEX
    {
        CString strName;
        int nIndex = 0;
        bool bSelected = false;
    };

    // Every member takes its default; the print language is the
    // application's, the header text the user's "HeadText" setting.
    CPrintOptions();
    CPrintOptions(const CPrintOptions&) = default;
    CPrintOptions& operator=(const CPrintOptions&) = default;
    virtual ~CPrintOptions() = default;

    // Where the header text and the application's language are kept.
    static constexpr const char* kHeadTextKey = "Software\\Kelvaro\\Trabecon6\\";
    static constexpr const char* kHeadTextValue = "HeadText";
    // The size of the buffer the header text is read into, terminating zero included.
    static constexpr int kHeadTextBufferSize = 1000;
    // The user's "HeadText" setting, or empty when it is missing, is no
    // text or does not fit the buffer.
    static CString ReadHeadText();
    // The language the application runs in ("Deutsch", "English",
    // "Chinese"); empty when none is set.
    static CString ReadApplicationLanguage();

    // The name under which the load-case selection keeps a load case: the
    // group's name, " / " and the load case's name. Every selection entry is
    // written in this form.
    static CString LoadCaseSelectionName(const CString& groupName, const CString& loadCaseName);
    // Whether a stored selection name names the load case `loadCaseName` of
    // the group `groupName` (case-sensitive). Besides the written form it
    // accepts the group's name and the load case's name joined by a bare
    // "/", which documents may hold as the selection of their starting model.
    static bool IsLoadCaseSelectionName(const CString& storedName, const CString& groupName,
                                        const CString& loadCaseName);

    // --- page set-up ---------------------------------------------------------
    CString m_strProject;
    CString m_strHeadText;
    CString m_strComponent;
    int m_nMarginRight = 10;
    int m_nMarginTop = 10;
    int m_nMarginLeft = 20;
    int m_nMarginBottom = 10;
    int m_nPaging = 0;   // 0 page number in the header, 1 none
    int m_nFirstPage = 1;
    int m_nDateTime = 0; // 0 date and time in the header, 1 none
    CString m_strLanguage;

    // --- structure section ---------------------------------------------------
    BOOL m_bSysData = 1;
    BOOL m_bSysSketch = 1;
    BOOL m_bSysNodeNumbers = 0;
    BOOL m_bSysMemberNumbers = 0;
    BOOL m_bSysSectionValues = 1;
    BOOL m_bSysRefLine = 1;
    BOOL m_bSysMemberLengths = 1;

    // --- range, layout and scales --------------------------------------------
    int m_nTextRange = 0;    // 0 whole structure, 1 selected members, nodes and supports
    int m_nGraphicRange = 0; // 0 whole structure, 1 selected members, 2 current zoom
    int m_nDiagramLayout = 0; // 0 one per row, 1 two per row, 2 all side by side
    // 0 largest scale that fits, 1 that scale rounded to a standard scale,
    // 2 the defined scale below.
    int m_nScaleModeN = 0;
    int m_nScaleModeQ = 0;
    int m_nScaleModeM = 0;
    int m_nScaleModeLength = 0;
    int m_nScaleModeDeform = 0;
    int m_nScaleModeAsl = 1;
    int m_nScaleModeAsw = 1;
    int m_nScaleN = 100; // kN per cm
    int m_nScaleQ = 100; // kN per cm
    int m_nScaleM = 100; // kNm per cm
    int m_nScaleLength = 100; // 1 : value
    int m_nScaleDeform = 100;
    int m_nScaleAsl = 100;
    int m_nScaleAsw = 100;

    // --- load-case section -----------------------------------------------------
    BOOL m_bLCFirstOrder = 1;
    BOOL m_bLCSecondOrder = 0;
    BOOL m_bLCSecondOrderLin = 0;
    BOOL m_bLCData = 1;
    BOOL m_bLCMemberResults = 0;
    BOOL m_bLCForces = 1;
    BOOL m_bLCDeformations = 0;
    BOOL m_bLCAllPoints = 0;
    BOOL m_bLCMinMaxOnly = 1;
    BOOL m_bLCNodeValuesOnly = 0;
    BOOL m_bLCReactions = 0;
    BOOL m_bLCNodeDisplacements = 0;
    BOOL m_bLCDesign = 0;
    BOOL m_bLCDesignLong = 0;
    BOOL m_bLCDesignShort = 1;
    BOOL m_bLCStabText = 0;
    BOOL m_bLCDynText = 0;
    BOOL m_bLCGraphic = 1;
    BOOL m_bLCGrLoads = 1;
    BOOL m_bLCGrDeflection = 0;
    BOOL m_bLCGrN = 0;
    BOOL m_bLCGrQ = 0;
    BOOL m_bLCGrM = 0;
    BOOL m_bLCGrNumbers = 0;
    BOOL m_bLCGrRefLine = 0;
    BOOL m_bLCGrNodeLabels = 0;
    BOOL m_bLCGrMinMaxLabels = 1;
    BOOL m_bLCGrReactions = 1;
    BOOL m_bLCGrDesign = 0;
    BOOL m_bLCStabGraphic = 0;
    BOOL m_bLCDynGraphic = 0;
    int m_nLCStabModes = 1;
    int m_nLCDynModes = 1;
    CList<SLC_INDEX> m_listLC{10};

    // --- group section -----------------------------------------------------------
    BOOL m_bSPFirstOrder = 1;
    BOOL m_bSPSecondOrderLin = 0;
    BOOL m_bSPRule = 1;
    BOOL m_bSPMemberResults = 0;
    BOOL m_bSPLeadN = 0;
    BOOL m_bSPLeadQ = 0;
    BOOL m_bSPReserved = 0; // edited by no page, read by no report; kept and stored
    BOOL m_bSPLeadM = 1;
    BOOL m_bSPLeadU = 0;
    BOOL m_bSPLeadW = 0;
    BOOL m_bSPLeadPhi = 0;
    BOOL m_bSPAllPoints = 0;
    BOOL m_bSPMinMaxOnly = 1;
    BOOL m_bSPNodeValuesOnly = 0;
    BOOL m_bSPReactions = 0;
    BOOL m_bSPNodeDisplacements = 0;
    BOOL m_bSPDesign = 0;
    BOOL m_bSPDesignLong = 0;
    BOOL m_bSPDesignShort = 1;
    BOOL m_bSPGraphic = 1;
    BOOL m_bSPGrN = 1;
    BOOL m_bSPGrNQ = 0;
    BOOL m_bSPGrNM = 1;
    BOOL m_bSPGrQ = 1;
    BOOL m_bSPGrQM = 0;
    BOOL m_bSPGrQN = 0;
    BOOL m_bSPGrM = 1;
    BOOL m_bSPGrMN = 1;
    BOOL m_bSPGrMQ = 0;
    BOOL m_bSPGrReactH = 1;
    BOOL m_bSPGrReactV = 1;
    BOOL m_bSPGrReactM = 1;
    BOOL m_bSPGrDeformW = 1;
    BOOL m_bSPGrMinMaxLabels = 1;
    BOOL m_bSPGrDesign = 0;
    CList<SSP_INDEX> m_listSP{10};
    CList<SLCG_INDEX> m_listLCG{10};
};
