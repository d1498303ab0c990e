#500
A greeting~
0 g 100
~
say Welcome.
~
$~
