#500
A mumbling guard~
0 g 100
~
say Halt!
xyzzy
~
$~
