<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator for five measurement bridges: Wheatstone, Maxwell, Hay, Schering and Wien.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadParameters</name>
    <message>
        <source>Missing parameter value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter value must be positive!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfBridges</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circuit diagram of the Wheatstone bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four resistors in a diamond of the nodes A, B, C and D: R1 from A to D, R2 from A to B, the variable resistor R3 from D to C and the unknown resistor R4 from B to C. A battery feeds A and C, and a galvanometer joins D and B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheatstone bridge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheatstone’s  bridge is a  simple  DC bridge,  which is mainly having  four arms. These  four  arms form a  rhombus or  square  shape and  each  arm  consists of one  resistor.  It is used to  measure  the  value of medium resistance.  The Wheatstone bridge is balanced when no  current flows through the diagonal arm DB. Balancing can be done by varying the resistance value of resistor R3. This allows to calculate the value of the resistance of the unknown resistor R4.</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description of the Wheatstone bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the Wheatstone bridge is made of, what it measures and when it is balanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R4 equals R3 times R2 divided by R1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitance unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductance unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheatstone bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxwell bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hay bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schering bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wien bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep input values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &quot;Quorvane&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronic circuits.<byte value="xd"/>
Measurement bridges: Wheatstone bridge, Maxwell bridge, Hay bridge, Schering bridge, Wien bridge.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, October 2022</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfHay</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hay bridge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hay’s  bridge is an  AC  bridge having  four  arms,  which are  connected in the  form of a  rhombus or  square shape. Two  arms of this  bridge consist of a  single resistor,  one  arm consists of a  series combination of  resistor and  inductor and the other arm consists of a series combination of  resistor and  capacitor.  It is used to  measure the value of high inductance. The Hay  bridge is balanced when the  condition  Z4 = Z2·Z3/Z1 is  fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the  capacitance value of capacitor C1. This allows to calculate the inductance of the unknown inductor L4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description of the Hay bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the Hay bridge is made of, what it measures and when it is balanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circuit diagram of the Hay bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable capacitor C1 in series with the variable resistor R1, from A to B the resistor R2, from D to C the resistor R3, and from B to C the unknown inductor L4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown inductor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductance L4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula for R4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R4 equals omega squared times C1 squared times R1 times R2 times R3, divided by 1 plus omega squared times R1 squared times C1 squared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula for L4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L4 equals R2 times R3 times C1, divided by 1 plus omega squared times R1 squared times C1 squared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfMaxwell</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxwell bridge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxwell’s bridge is an  AC bridge having  four arms,  which are connected in the form of a  rhombus or  square shape.  Two arms of this bridge  consist of a  single resistor, one  arm consists of a series  combination of  resistor and  inductor and the  other arm consists of a parallel  combination of resistor and capacitor.  It is used to  measure the value of  medium inductance.  The Maxwell bridge is  balanced when the  condition  Z4 = Z2·Z3/Z1 is fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the capacitance value of capacitor C1. This allows to calculate the inductance of the unknown inductor L4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description of the Maxwell bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the Maxwell bridge is made of, what it measures and when it is balanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circuit diagram of the Maxwell bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable resistor R1 in parallel with the variable capacitor C1, from A to B the resistor R2, from D to C the resistor R3, and from B to C the unknown inductor L4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown inductor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductance L4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R4 equals R2 times R3 divided by R1, and L4 equals C1 times R2 times R3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfSchering</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schering bridge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schering’s bridge is an  AC bridge having four arms,  which are connected in the form of a rhombus or square shape.  One arm consists of a  single  resistor,  one arm  consists of  a series  combination of  resistor and  capacitor,  one arm consists of a  single capacitor  and the other arm consists of a  parallel combination of  resistor and  capacitor.  It is used to measure the value of capacitance. The Schering bridge is  balanced when the  condition  Z4 = Z2·Z3/Z1 is  fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the capacitance value of capacitor C1. This allows to calculate the capacitance of the unknown capacitor C4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description of the Schering bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the Schering bridge is made of, what it measures and when it is balanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circuit diagram of the Schering bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable resistor R1 in parallel with the variable capacitor C1, from A to B the resistor R2, from D to C the capacitor C3, and from B to C the unknown capacitor C4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed resistor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown capacitor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed capacitor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitance C3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitance C4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R4 equals R2 times C1 divided by C3, and C4 equals C3 times R1 divided by R2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfWien</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wien bridge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wien’s bridge is an  AC bridge having four arms,  which are connected in the form of a rhombus or square shape.  Two arms consist of a single resistor, one arm consists of a parallel combination of resistor and capacitor and the other arm consists of a series combination of  resistor and  capacitor.  It is  mainly used for  finding the  frequency  value of an  AF range.  The  Wien  bridge is  balanced when the condition  Z4 = Z2·Z3/Z1  is  fulfilled.  Balancing   can be  done by  varying the  resistance  value  of  resistors  R1 and R3.  This  allows  to  calculate the capacitance of the unknown frequency f.</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description of the Wien bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the Wien bridge is made of, what it measures and when it is balanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circuit diagram of the Wien bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the capacitor C1 in series with the variable resistor R1, from A to B the resistor R2, from D to C the variable resistor R3 in parallel with the capacitor C3, and from B to C the resistor R4. The AC source between A and C has the unknown frequency f at which the bridge balances, and a detector joins D and B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed capacitors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable resistors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitance C3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f equals 1 divided by 2 pi times the square root of R1 times R3 times C1 times C3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnexpectedError</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press %1 to ignore and risk data corruption.<byte value="xd"/>
Press %2 to kill the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>kilohms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ohms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>microfarads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nanofarads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>henries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millihenries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hertz</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
