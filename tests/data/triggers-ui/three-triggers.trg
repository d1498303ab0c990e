#3001
Gate guard~
0 q 100
~
if %direction% == north
  return 0
end
~
#3002
Greeter~
0 g 100
~
say Welcome.
~
#3003
Town fountain~
2 c 100
drink~
%send% %actor% The water is cold.
~
$~
