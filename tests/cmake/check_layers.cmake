# Runs the layer check over small trees made here, one case at a time:
# cmake -DMB_ROOT=<source> -DWORK=<folder> -P check_layers.cmake
# Every tree has three folders, low (the base), mid and high (the main
# window); a case adds one file to the clean tree (or puts its own in place of
# one) and names what the check must say, or "kept". low/Session.h is the
# session header, low/HandOvers.txt the list of hand-over allowances, and
# mid/Current the source of the plant in hand's own setters.

include(${CMAKE_CURRENT_LIST_DIR}/CheckCases.cmake)

# The clean tree: includes downwards and through contracts, captions that
# look like SQL keywords, and SQL in a core. mid/Core and the contract
# include each other: a pair, no circle.
set(clean_low_h [=[#pragma once
#include "low/Other.h"
]=])
set(clean_mid_cpp [=[#include "mid/Core.h"
#include "low/Base.h"
#include "high/screens/ThingContract.h"
#include "high/screens/ThingContracts.h"
const char* sql = "SELECT recno FROM plants WHERE plantno = ?";
]=])
set(clean_mid_screen [=[#include "mid/screens/Screen.h"
#include "high/screens/ThingContract.h"
auto* del = pushButton(this, QStringLiteral("DELETE"), QStringLiteral("Delete"));
auto* sel = QStringLiteral("SELECT A FOLDER");
auto* upd = QStringLiteral("UPDATE the list");
auto* hint = QStringLiteral("Select a plant from this list");
    s.datefmt = QStringLiteral("yyyy-MM-dd");
    s.grno = 1; session().untagged = name;
    if (s.fipath == dir || s.today != day || s.counter <= 1 || session().counter >= 2)
        return;
    // s.fipath = QStringLiteral("old");
    const QString folder = s.fipath; // s.fipath = folder;
    other.fipath = folder;
    xs.fipath = folder;
    s.setPlant(QStringLiteral("plantno"), 5);
    session().flow().picno = 3;
    s.grindx =
        2;
    if (s.grindx == 2 || s.flow().grno != 0 || s.gr.size() > 1 || s.flow().picno <= 0)
        row = s.areaindx + s.gr[1].key.toInt();
    args.grindx = 1; // s.grindx = 3;
    const FlowState& place = s.flow();
    const auto& rows = session().gr;
    refill(s.gr);
]=])

# The session: fields in runs marked [context] (up to a blank line or the next
# mark), and the one write the clean tree is allowed.
set(clean_session [=[#pragma once
// The runs marked [context] hold the program context.
// [context writers]
//   mid/screens/Screen.cpp: datefmt -- the clean tree's own setting screen
// [end context writers]
struct Host {
    // The folders and the date format. [context]
    QString fipath; // ends with a separator
    QString datefmt = QStringLiteral("dd/MM/yyyy");
    int counter = 0;
    QStringList mths = {QStringLiteral("January"),
                        QStringLiteral("February")};

    // The flow. [flow]
    qint64 grno = 0;
    // Defaults of the host; empty: not given. [context]
    std::optional<bool> logpots;
    QDate today = QDate::currentDate();

    QString untagged;
};
class Session : public Host {
public:
    // Kept apart. [context]
    QString progname;
    const Database& data() const;
};
struct PickLists {
    PickList gr{PickRow{{}, false, {}}};
    PickList grps;
    int grindx = 1;
    int areaindx = 1; // chosen row
};
struct FlowState {
    qint64 grno = 0;
    qint64 picno = 0;
    QVariantMap plantFields;
};
]=])

# A core that still hands over through the session, as listed.
set(clean_mid_open [=[#include "mid/Open.h"
    s.setPlant(QStringLiteral("plantno"), 0);
    s.gr = {PickRow{QStringLiteral("None"), 0, {}}};
    if (s.grindx == 1 || s.flow().grno != 0)
        plantdata::keepPlantInHandTrue(s, plantno, written);
]=])

# What the clean tree's screen and core may still hand over.
set(clean_handovers [=[# The allowances.
mid/screens/Screen.cpp: setPlant 1 writes 2 -- the clean tree's own hand-over
mid/Open.cpp: setPlant 1 writes 1 -- the clean tree's core that empties the plant in hand

]=])

set(cases
  "kept|mid/screens/More.cpp|#include \"mid/Core.h\"\n|kept"
  "include circle of three|mid/Core.h|#pragma once\n#include \"mid/screens/Screen.h\"\n|src/high/screens/ThingContract, src/mid/Core and src/mid/screens/Screen include one another in a circle"
  "upward include|mid/screens/Bad.cpp|#include \"low/Base.h\"\n\n#include \"high/Core.h\"\n|src/mid/screens/Bad.cpp:3: includes \"high/Core.h\" (high is above mid: only its *Contract.h headers may be included from here)"
  "upward include from a core|mid/Bad.h|#pragma once\n#include \"high/screens/Screen.h\"\n|src/mid/Bad.h:2: includes \"high/screens/Screen.h\""
  "base takes no contract|low/Bad.h|#include \"mid/screens/MidContract.h\"\n|src/low/Bad.h:1: includes \"mid/screens/MidContract.h\" (mid is above low, which stands below every other folder and includes none of them)"
  "select in a screen|mid/screens/Sql.cpp|int a\nint n = db.scalar(QStringLiteral(\"SELECT count(*) FROM pots WHERE potcd = ?\"), {potcd})\n|src/mid/screens/Sql.cpp:2: SQL in a screens file: \"SELECT count(*) FROM pots WHERE potcd = ?\""
  "statement over two lines|mid/screens/Sql.cpp|auto rows = db.rows(\n    QStringLiteral(\"SELECT recno, potde \"\n                   \"FROM pots\"))\n|src/mid/screens/Sql.cpp:2: SQL in a screens file: \"SELECT recno, potde \""
  "upper-case function|mid/screens/Sql.cpp|db.scalar(\"SELECT EXISTS (SELECT 1 FROM plants)\")\n|Sql.cpp:1: SQL in a screens file: \"SELECT EXISTS"
  "insert|mid/screens/Sql.cpp|db.exec(\"INSERT INTO pots (potcd) VALUES (?)\", {1})\n|Sql.cpp:1: SQL in a screens file: \"INSERT INTO pots"
  "update|mid/screens/Sql.cpp|db.exec(\"UPDATE pots SET potde = ? WHERE potcd = ?\", {a, b})\n|Sql.cpp:1: SQL in a screens file: \"UPDATE pots SET"
  "delete|mid/screens/Sql.cpp|db.exec(\"DELETE FROM pots WHERE potcd = ?\", {a})\n|Sql.cpp:1: SQL in a screens file: \"DELETE FROM pots"
  "with|mid/screens/Sql.cpp|db.rows(\"WITH r(n) AS (SELECT 1) SELECT n FROM r\")\n|Sql.cpp:1: SQL in a screens file: \"WITH r(n)"
  "pragma|mid/screens/Sql.cpp|db.exec(\"PRAGMA integrity_check\")\n|Sql.cpp:1: SQL in a screens file: \"PRAGMA integrity_check\""
  "the same statement twice|mid/screens/Sql.cpp|a(\"SELECT 1 FROM pots\")\nb()\na(\"SELECT 1 FROM pots\")\n|Sql.cpp:3: SQL"
  "contract with code|high/screens/ThingContract.cpp|int x\n|src/high/screens/ThingContract.cpp: a contract is a header only"
  "folder outside the order|stray/Thing.h|#pragma once\n|src/stray: the folder has no place in the layer order"
  "context writes in the base and in cores|low/screens/Frame.cpp|    s.fipath = dir\n    s.today = day\n|kept"
  "context write from a core|mid/Start.cpp|    s.fipath = dir\n    session().progname = name\n|kept"
  "context write|mid/screens/Bad.cpp|int a\n    s.fipath = dir\n|src/mid/screens/Bad.cpp:2: writes fipath, a field of the session's program context (low/Session.h)"
  "context write through session()|mid/screens/Bad.cpp|    host_.session().today = day\n|src/mid/screens/Bad.cpp:1: writes today"
  "context write through session_|high/screens/Bad.cpp|    session_.logpots = true\n|src/high/screens/Bad.cpp:1: writes logpots"
  "context write through a pointer|high/screens/Bad.cpp|    session->fipath = dir\n|Bad.cpp:1: writes fipath"
  "compound write|mid/screens/Bad.cpp|    s.counter += 2\n|Bad.cpp:1: writes counter"
  "step after|mid/screens/Bad.cpp|    s_.counter++\n|Bad.cpp:1: writes counter"
  "step before|mid/screens/Bad.cpp|    --session.counter\n|Bad.cpp:1: writes counter"
  "whole list written|mid/screens/Bad.cpp|    s.mths =\n        months()\n|Bad.cpp:1: writes mths"
  "field of a later run|mid/screens/Bad.cpp|    context.session.progname = name\n|Bad.cpp:1: writes progname"
  "second write on a line|mid/screens/Bad.cpp|int a\nint b\n    s.grno = 1, s.datefmt = f\n|src/mid/screens/Bad.cpp:3: writes datefmt"
  "after a commented write|mid/screens/Bad.cpp|    // s.fipath = old\n    s.fipath = dir\n|src/mid/screens/Bad.cpp:2: writes fipath"
  "allowed in another file only|high/screens/Other.cpp|    s.datefmt = f\n|src/high/screens/Other.cpp:1: writes datefmt"
  "allowed write gone|mid/screens/Screen.cpp|    s.grno = 1\n|src/low/Session.h:4: listed as a writer of the program context, but mid/screens/Screen.cpp no longer writes datefmt"
  "allowance of a flow field|low/Session.h|// [context writers]\n//   mid/screens/Screen.cpp: datefmt grno -- why\n// [end context writers]\nstruct Host {\n    // The folders. [context]\n    QString datefmt = {}\n    // The flow. [flow]\n    qint64 grno = 0\n}\n|src/low/Session.h:2: grno is listed as a writer's but is no program-context field"
  "allowance without a reason|low/Session.h|// [context writers]\n//   mid/screens/Screen.cpp: datefmt\n// [end context writers]\nstruct Host {\n    // The folders. [context]\n    QString datefmt = {}\n}\n|src/low/Session.h:2: a writer is listed as"
  "no context marked|low/Session.h|struct Host {\n    QString fipath = {}\n}\n|src/low/Session.h: no field is marked [context]"
  "hand-overs in the main window and a core|high/screens/Main.cpp|    s.setPlant(QStringLiteral(\"genus\"), g)\n    s.flow().grno = 2\n    s.grindx = 1\n|kept"
  "hand-overs of a core|mid/Start.cpp|    s.setPlant(QStringLiteral(\"genus\"), g)\n    s.gr.clear()\n|src/mid/Start.cpp:1: calls the session's setPlant (genus): the file makes 1 setPlant calls, none allowed by low/HandOvers.txt"
  "pick list of a core|mid/Start.cpp|int a\n    s.gr.clear()\n|src/mid/Start.cpp:2: writes gr, a pick-list field of the session (low/Session.h): the file makes 1 writes of the flow state and pick lists, none allowed by low/HandOvers.txt"
  "plant made current in a core header|mid/Start.h|#pragma once\ninline qint64 start(Session& s) { return makePlantCurrent(s, 1) }\n|src/mid/Start.h:2: calls the session's setPlant of every field (makePlantCurrent)"
  "listed core within its allowance|mid/Open.cpp|    session_.setPlant(QStringLiteral(\"mplantno\"), 0)\n    s.areaindx = 1\n|kept"
  "listed core over its allowance|mid/Open.cpp|    s.setPlant(QStringLiteral(\"plantno\"), 0)\n    s.setPlant(QStringLiteral(\"genus\"), g)\n|src/mid/Open.cpp:2: calls the session's setPlant (genus): the file makes 2 setPlant calls, 1 allowed by low/HandOvers.txt:3"
  "listed core below its allowance|mid/Open.cpp|    s.setPlant(QStringLiteral(\"plantno\"), 0)\n|src/low/HandOvers.txt:3: allows mid/Open.cpp 1 writes of the flow state and pick lists, but it makes 0: lower the allowance"
  "the plant in hand's own setters|mid/Current.cpp|qint64 makePlantCurrent(Session& s, qint64 plantno)\n    s.setPlant(it.key(), it.value())\n    s.setPlant(it.key(), it.value())\n|kept"
  "the setters' header|mid/Current.h|#pragma once\nqint64 makePlantCurrent(Session& s, qint64 plantno)\n|kept"
  "cores of the base|low/Session.cpp|    flow().plantFields.insert(field, value)\n    s.setPlant(k, v)\n|kept"
  "screens of the base are counted|low/screens/Frame.cpp|    s.setPlant(QStringLiteral(\"genus\"), g)\n|src/low/screens/Frame.cpp:1: calls the session's setPlant (genus): the file makes 1 setPlant calls, none allowed"
  "allowance of a core of the base|low/HandOvers.txt|mid/screens/Screen.cpp: setPlant 1 writes 2 -- why\nmid/Open.cpp: setPlant 1 writes 1 -- why\nlow/Base.h: writes 1 -- why\n|src/low/HandOvers.txt:3: allows low/Base.h, which is no screens/ file outside the main windows nor a core outside them and the base"
  "setPlant not allowed|mid/screens/Bad.cpp|int a\n    session().setPlant(QStringLiteral(\"genus\"), g)\n|src/mid/screens/Bad.cpp:2: calls the session's setPlant (genus): the file makes 1 setPlant calls, none allowed by low/HandOvers.txt"
  "plant made current|mid/screens/Bad.cpp|int a\n    if (plantdata::makePlantCurrent(s, 5) == 0)\n|src/mid/screens/Bad.cpp:2: calls the session's setPlant of every field (makePlantCurrent): the file makes 1 setPlant calls, none allowed by low/HandOvers.txt"
  "flow write|mid/screens/Bad.cpp|    s.flow().picno = p\n|src/mid/screens/Bad.cpp:1: writes picno, a flow-state field of the session (low/Session.h)"
  "compound flow write|mid/screens/Bad.cpp|    session().flow().grno += 1\n|Bad.cpp:1: writes grno, a flow-state field"
  "plant fields filled|mid/screens/Bad.cpp|    s.flow().plantFields.insert(key, v)\n|Bad.cpp:1: writes plantFields, a flow-state field"
  "pick list cleared|mid/screens/Bad.cpp|    s.grps.clear()\n|Bad.cpp:1: writes grps, a pick-list field"
  "row of a pick list written|mid/screens/Bad.cpp|    s.gr[row].text = t\n|Bad.cpp:1: writes gr, a pick-list field"
  "row index, not its list|mid/screens/Bad.cpp|    s_.grindx = 4\n|Bad.cpp:1: writes grindx, a pick-list field"
  "row index stepped|mid/screens/Bad.cpp|    ++session.areaindx\n|Bad.cpp:1: writes areaindx, a pick-list field"
  "flow state bound to change|mid/screens/Bad.cpp|    FlowState& place = s.flow()\n|Bad.cpp:1: binds the flow state of the session to change them"
  "flow state bound by auto|mid/screens/Bad.cpp|    auto& place = session().flow()\n|Bad.cpp:1: binds the flow state"
  "flow field bound by auto|mid/screens/Bad.cpp|int a\n    auto& row = s.flow().plantFields\n|Bad.cpp:2: binds the flow state"
  "pick list bound by auto|mid/screens/Bad.cpp|    auto& rows = s.gr\n|Bad.cpp:1: binds the pick lists"
  "over its allowance|mid/screens/Screen.cpp|    s.setPlant(QStringLiteral(\"plantno\"), 5)\n    s.setPlant(QStringLiteral(\"genus\"), g)\n    s.grindx = 2\n    s.areaindx = 1\n    s.flow().grno = 0\n|src/mid/screens/Screen.cpp:5: writes grno, a flow-state field of the session (low/Session.h): the file makes 3 writes of the flow state and pick lists, 2 allowed by low/HandOvers.txt:2"
  "allowance above the count|mid/screens/Screen.cpp|    s.setPlant(QStringLiteral(\"plantno\"), 5)\n    s.grindx = 2\n|src/low/HandOvers.txt:2: allows mid/screens/Screen.cpp 2 writes of the flow state and pick lists, but it makes 1: lower the allowance"
  "allowance of a file that is gone|low/HandOvers.txt|mid/screens/Screen.cpp: setPlant 1 writes 2 -- why\nmid/screens/Gone.cpp: writes 1 -- why\n|src/low/HandOvers.txt:2: allows mid/screens/Gone.cpp, which is no screens/ file outside the main windows"
  "allowance of a main window|low/HandOvers.txt|mid/screens/Screen.cpp: setPlant 1 writes 2 -- why\nhigh/screens/ThingContract.h: writes 1 -- why\n|src/low/HandOvers.txt:2: allows high/screens/ThingContract.h, which is no screens/ file"
  "allowance without a reason|low/HandOvers.txt|mid/screens/Screen.cpp: setPlant 1 writes 2\n|src/low/HandOvers.txt:1: an allowance is written"
  "file listed twice|low/HandOvers.txt|mid/screens/Screen.cpp: setPlant 1 -- why\nmid/screens/Screen.cpp: writes 2 -- why\n|src/low/HandOvers.txt:2: mid/screens/Screen.cpp is listed twice")

set(faults)
foreach(c ${cases})
  mb_case_fields("${c}" name file content expected)
  string(MAKE_C_IDENTIFIER "${name}" id)
  set(tree ${WORK}/${id}/src)
  file(REMOVE_RECURSE ${WORK}/${id})
  file(WRITE ${tree}/low/Base.h "${clean_low_h}")
  file(WRITE ${tree}/mid/Core.cpp "${clean_mid_cpp}")
  file(WRITE ${tree}/mid/screens/Screen.cpp "${clean_mid_screen}")
  file(WRITE ${tree}/mid/Open.cpp "${clean_mid_open}")
  file(WRITE ${tree}/high/screens/ThingContract.h "#pragma once\n#include \"mid/Core.h\"\n")
  file(WRITE ${tree}/low/Session.h "${clean_session}")
  file(WRITE ${tree}/low/HandOvers.txt "${clean_handovers}")
  string(REPLACE "\\n" "\n" content "${content}")
  file(WRITE ${tree}/${file} "${content}")
  mb_case_run(text rc ${CMAKE_COMMAND} -DMB_LAYER_SRC=${tree} -DMB_LAYERS=low,mid,high -DMB_LAYER_BASE=low
              -DMB_LAYER_SESSION=low/Session.h -DMB_LAYER_HANDOVERS=low/HandOvers.txt -DMB_LAYER_MAIN=high
              -DMB_LAYER_SETTERS=mid/Current
              -P ${MB_ROOT}/cmake/LayerCheck.cmake)
  if(expected STREQUAL "kept")
    if(NOT rc EQUAL 0)
      list(APPEND faults "${name}: refused a clean tree: ${text}")
    endif()
    continue()
  endif()
  if(rc EQUAL 0)
    list(APPEND faults "${name}: not refused")
  endif()
  mb_case_expect(faults "${name}" "${text}" "${expected}")
  if(NOT text MATCHES "The layers of the sources are broken")
    list(APPEND faults "${name}: no heading in: ${text}")
  endif()
endforeach()
mb_case_report(faults)
