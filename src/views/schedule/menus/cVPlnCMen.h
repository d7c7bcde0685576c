// The context menus of the schedule views and print previews: each handler builds the menu of
// one place from its string list, shows it at the click point and carries out the item chosen,
// mostly as a command of the command chain.
#pragma once

#include "core/cTypes.h"

class cLRBf;
class cSchedSRE;
class cVPlnSRE;
class IPrintPreviewMenuTarget;
struct rActnColA;
struct rPgItemHit;
struct rSREA;

class cVPlnCMen {
public:
    // String lists of the menus.
    enum : Int {
        kList_PgCont = 310,
        kList_PgPicture = 311,
        kList_PgTextBox = 312,
        kList_PgCalView = 313,
        kList_SchedCont = 315,
        kList_SelTRptHdg = 316,
        kList_CellTE = 317,
        kList_TimescaleLine = 318,
        kList_Bar = 319,
        kList_TextBox = 320,
        kList_Picture = 321,
        kList_Leader = 322,
        kList_BarLink = 323,
        kList_HyperLink = 324,
        kList_RsrcInfo = 331,
        kList_ColSumSel = 335,
        kList_TimePerSumLine = 337,
        kList_TimePerSumLabelTE = 338,
        kList_ActnColActn = 340,
        kList_ActnColTHdg = 341,
        kList_ImageCell = 348,
    };

    static void VPlnCMen_ContextClick_SchedCont(cSchedSRE* view, Point p, const rSREA* hit);
    static void VPlnCMen_ContextClick_SchedItem(cSchedSRE* view, Point p, const rSREA* hit);
    static void VPlnCMen_ContextClick_SchedLnkItem(cSchedSRE* view, Point p, const rSREA* hit);
    static void VPlnCMen_ContextClick_SchedBarLnkItem(cSchedSRE* view, Point p, const rSREA* hit);
    static void VPlnCMen_ContextClick_SelTRptHdg(cVPlnSRE* view, Point p, const rSREA* hit);
    static void VPlnCMen_ContextClick_CellTE(cVPlnSRE* view, Point p, const rSREA* hit);
    static void VPlnCMen_ContextClick_TimescaleLine(cVPlnSRE* view, Point p);
    static void VPlnCMen_ContextClick_ColSumSel(cVPlnSRE* view, Point p);
    // Throws VADIZ::cZOVException with a null view.
    static void VPlnCMen_ContextClick_TimePerSumSelLine(cVPlnSRE* view, Point p);
    static void VPlnCMen_ContextClick_TimePerSumSelLabelTE(cVPlnSRE* view, Point p);
    static void VPlnCMen_ContextClick_ActnColActn(cSchedSRE* view, Point p, void* unused);
    static void VPlnCMen_ContextClick_ActnColTHdg(cVPlnSRE* view, Point p);
    static void VPlnCMen_ContextClick_PgItem(IPrintPreviewMenuTarget* preview, Point p,
                                             const rPgItemHit* hit);
    // With a null preview the menu acts only when a calendar print preview is in front.
    static void VPlnCMen_ContextClick_PgCont(IPrintPreviewMenuTarget* preview, Point p);
    static void VPlnCMen_ContextClick_PgE_CalView(IPrintPreviewMenuTarget* preview, Point p);
    // True when the row buffer was changed and entered (the caller refreshes).
    static bool VPlnCMen_ContextClick_HyperLink(cVPlnSRE* view, Point p, cLRBf* row, UInt field);
    static bool VPlnCMen_ContextClick_ImageCell(cVPlnSRE* view, Point p, cLRBf* row, UInt field);
    // The resource at a position (from 1) of the hit row's resources cell.
    static void VPlnCMen_ContextClick_RsrcInfo(cVPlnSRE* view, Point p, const rSREA* hit, Int resource);

    // The four-character commands the menus run (zoom items pass the click point).
    static void VPlnCMen_Command(ULong id, void* argument = nullptr);
};
