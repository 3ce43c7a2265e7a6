# Prints every cell of an .xlsx workbook as "sheet|row|col|type|value|format",
# read by openpyxl (the exports' tests compare them).
import sys
import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
for sheet in book.worksheets:
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is None:
                continue
            kind = "date" if cell.is_date else type(cell.value).__name__
            value = cell.value.strftime("%d/%m/%Y") if cell.is_date else cell.value
            print(f"{sheet.title}|{cell.row}|{cell.column}|{kind}|{value}|{cell.number_format}")
