# Runs the layer check over small trees made here, one case at a time:
# cmake -DMB_ROOT=<source> -DWORK=<folder> -P check_layers.cmake
# Every tree has three folders, low (the base), mid and high; a case adds one
# file to the clean tree and names what the check must say, or "kept".

# The clean tree: includes downwards and through contracts, captions that
# look like SQL keywords, and SQL in a core.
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
]=])

set(cases
  "kept|mid/screens/More.cpp|#include \"mid/Core.h\"\n|kept"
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
  "folder outside the order|stray/Thing.h|#pragma once\n|src/stray: the folder has no place in the layer order")

set(faults)
foreach(c ${cases})
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 name)
  list(GET parts 1 file)
  list(GET parts 2 content)
  list(GET parts 3 expected)
  string(MAKE_C_IDENTIFIER "${name}" id)
  set(tree ${WORK}/${id}/src)
  file(REMOVE_RECURSE ${WORK}/${id})
  file(WRITE ${tree}/low/Base.h "${clean_low_h}")
  file(WRITE ${tree}/mid/Core.cpp "${clean_mid_cpp}")
  file(WRITE ${tree}/mid/screens/Screen.cpp "${clean_mid_screen}")
  file(WRITE ${tree}/high/screens/ThingContract.h "#pragma once\n#include \"mid/Core.h\"\n")
  string(REPLACE "\\n" "\n" content "${content}")
  file(WRITE ${tree}/${file} "${content}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DMB_LAYER_SRC=${tree} -DMB_LAYERS=low,mid,high -DMB_LAYER_BASE=low
            -P ${MB_ROOT}/cmake/LayerCheck.cmake
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${out}${err}")
  if(expected STREQUAL "kept")
    if(NOT rc EQUAL 0)
      list(APPEND faults "${name}: refused a clean tree: ${text}")
    endif()
    continue()
  endif()
  if(rc EQUAL 0)
    list(APPEND faults "${name}: not refused")
  endif()
  string(REGEX REPLACE "[ \t\r\n]+" " " expected "${expected}")
  string(FIND "${text}" "${expected}" at)
  if(at LESS 0)
    list(APPEND faults "${name}: no \"${expected}\" in: ${text}")
  endif()
  if(NOT text MATCHES "The layers of the sources are broken")
    list(APPEND faults "${name}: no heading in: ${text}")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "${text}")
endif()
