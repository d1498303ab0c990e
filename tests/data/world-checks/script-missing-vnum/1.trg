#500
A chest appears~
2 g 100
~
%load% obj 101
%load% obj 150
~
$~
