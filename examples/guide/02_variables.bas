REM A shopping bill: variables of the three types, and an array.
DIM ITEMS%, PRICE, SHOP$, PRICES(2)
SHOP$ = "Corner shop"
PRICES(0) = 1.20
PRICES(1) = 3.5
PRICES(2) = 0.85
ITEMS% = 3
PRICE = PRICES(0) + PRICES(1) + PRICES(2)
PRINT SHOP$; ": "; ITEMS%; " items, "; PRICE; " euros"
END
REM expect: Corner shop: 3 items, 5.55 euros
