#1
A trigger that does nothing~
0 g 100
~
* nothing
~
$
