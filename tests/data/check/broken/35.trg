#3500
Broken~
0 q 100
~
~
$~
