{ Writes the Free Pascal TDbf fixture: fpc MakeFixture.pas && ./MakeFixture <folder>/ }
program MakeFixture;
{$mode objfpc}{$H+}
uses SysUtils, db, dbf;
var
  t: TDbf;
begin
  t := TDbf.Create(nil);
  t.FilePathFull := ParamStr(1);
  t.TableName := 'kunden.dbf';
  t.TableLevel := 4;
  t.LanguageID := $57;
  t.FieldDefs.Add('NAME', ftString, 20);
  t.FieldDefs.Add('ORT', ftString, 15);
  t.FieldDefs.Add('BETRAG', ftFloat, 0);
  t.FieldDefs.Add('NOTIZ', ftMemo, 0);
  t.FieldDefs.Add('AKTIV', ftBoolean, 0);
  t.FieldDefs.Add('SEIT', ftDate, 0);
  t.CreateTable;
  t.Open;
  t.AddIndex('NAME_TAG', 'NAME', []);
  t.AddIndex('ORT_TAG', 'UPPER(ORT)', [ixDescending]);
  t.Append;
  t.FieldByName('NAME').AsString := 'M'#$FC'ller';
  t.FieldByName('ORT').AsString := 'K'#$F6'ln';
  t.FieldByName('BETRAG').AsFloat := 12.5;
  t.FieldByName('NOTIZ').AsString := 'Erste Zeile'#13#10'Zweite Zeile mit '#$DF;
  t.FieldByName('AKTIV').AsBoolean := True;
  t.FieldByName('SEIT').AsDateTime := EncodeDate(2021, 3, 14);
  t.Post;
  t.Append;
  t.FieldByName('NAME').AsString := 'Schmidt';
  t.FieldByName('ORT').AsString := 'Bonn';
  t.FieldByName('BETRAG').AsFloat := -3;
  t.FieldByName('NOTIZ').AsString := StringOfChar('x', 700);
  t.FieldByName('AKTIV').AsBoolean := False;
  t.Post;
  t.Append;
  t.FieldByName('NAME').AsString := 'Ohne Notiz';
  t.Post;
  t.Close;
  t.Free;
end.
